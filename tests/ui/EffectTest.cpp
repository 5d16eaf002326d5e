// Plays the pooled effects and the floating texts. With VORAK_SCREENSHOTS set, it leaves frames to look at.
#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/core/Screen.h"
#include "platform/Paths.h"
#include "support/ui/TestUi.h"
#include "ui/effects/ConditionEffect.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/MissileEffect.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/effects/SpineEffect.h"

namespace vorak {
namespace {

class Effects : public testing::Test {
protected:
    // All that go away by themselves.
    static std::vector<std::string> TimedEffects() {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(Paths::Assets() / "4_Prefab/Effect")) {
            names.push_back(file.path().stem());
        }
        // Effect_Metastasis flies to a target and is played by the missile test below, so neither
        // it nor the canvas entry belongs in the timed run.
        for (const char* other : {"EffectManager_Canvas", "Effect_Metastasis"}) {
            std::erase(names, other);
        }
        // Directory iteration has no fixed order, so sorting keeps an effect on the same page and
        // in the same screenshot from run to run.
        std::ranges::sort(names);
        return names;
    }

    // Members are built in this order, so the test's UI exists before the manager's Instance() is
    // first called.
    TestUi ui;
    EffectManager& effects = EffectManager::Instance();
};

TEST_F(Effects, EachPlaysAndReturnsToItsPool) {
    constexpr std::size_t kOnAPage = 8;
    constexpr int kMightPiece = 200030;
    const auto names = TimedEffects();
    // An empty folder would skip the loop and let the test pass without playing anything.
    ASSERT_FALSE(names.empty());

    for (std::size_t first = 0; first < names.size(); first += kOnAPage) {
        // The min keeps the last page inside the list: with 10 names the pages hold 8 and 2, and a
        // subspan past the end would be undefined.
        const auto page = std::span(names).subspan(first, std::min(kOnAPage, names.size() - first));
        for (int place = 0; const std::string& name : page) {
            // Two columns and four rows: place 0 lies at (-180, 450), place 7 at (180, -450). The
            // integer division gives both places of a row the same height.
            const Vec2 offset{place % 2 == 0 ? -180.f : 180.f, 450.f - 300.f * static_cast<float>(place / 2)};
            Node* effect = effects.ShowEffect(name, offset / Screen::kUnitsPerWorldUnit);
            ASSERT_NE(effect, nullptr) << name;
            if (auto* condition = effect->Get<ConditionEffect>()) condition->ShowBuffEffect(kMightPiece);
            if (auto* figure = effect->Get<SpineEffect>()) figure->Show("success", false);
            ++place;
        }
        for (const char* moment : {"early", "late"}) {
            ui.Run(0.14f);
            ui.Screenshot(fmt::format("effects_{}_{}", first / kOnAPage, moment));
        }
        // By now 0.28 s have passed and nothing may be back yet; after 2.5 s more, all of the page
        // must be.
        for (const auto& name : page) EXPECT_FALSE(effects.CheckAllEffectHide(name)) << name;
        ui.Run(2.5f);
        for (const auto& name : page) EXPECT_TRUE(effects.CheckAllEffectHide(name)) << name;
    }
}

TEST_F(Effects, AMissileArrivesOnceAndIsUsedAgainAtFullSize) {
    const Vec2 target{2, 3};
    Node* missile = effects.ShowEffect("Effect_Metastasis", {});
    int arrivals = 0;
    missile->As<MissileEffect>()->Show({}, target, [&] { ++arrivals; });
    ui.Run(1);

    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR((missile->WorldPosition() - target).Length(), 0, 0.01);
    // Getting the same node again shows that the missile went back to its pool on arrival, and the
    // scale must be whole again for this second use.
    EXPECT_EQ(effects.ShowEffect("Effect_Metastasis", {}), missile);
    EXPECT_EQ(missile->Scale(), (Vec2{1, 1}));
}

TEST_F(Effects, AMissingTemplateIsReported) {
    EXPECT_EQ(effects.ShowEffect("Effect_Nothing", {}), nullptr);
    EXPECT_EQ(ui.fatalReports.Take().size(), 1);
}

TEST_F(Effects, FlyingTextsCallBackOnceHoweverManyFly) {
    int arrivals = 0;
    MoveTextManager::Instance().ShowFlyingText(nullptr, "+1", 5, {}, {0, 4}, [&] { ++arrivals; });
    // Nothing may arrive within the call itself; the five texts then share one callback, not one
    // apiece.
    EXPECT_EQ(arrivals, 0);
    ui.Run(4);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace vorak
