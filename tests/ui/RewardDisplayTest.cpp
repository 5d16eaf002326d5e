/*
 * Checks how rewards are presented and put into words. The first test sends rewards through
 * RewardDisplay onto a recording stage and counts the callbacks; the others set small tables and
 * texts and compare the finished strings, tags included. RewardTexts and RewardPresentation are
 * two names for the same fixture, which gives the tests separate suite names.
 */
#include "engine/widgets/Text.h"
#include "player/CurrentScene.h"
#include "player/MissionManager.h"
#include "support/player/StoreFixture.h"
#include "support/ui/RecordingStage.h"
#include "support/ui/TestUi.h"
#include "tables/rewards/RewardGachaCsv.h"
#include "ui/PublicFunction.h"
#include "ui/rewards/MissionText.h"

namespace vorak {
namespace {

using RewardTexts = StoreFixture;
using RewardPresentation = StoreFixture;

TEST_F(RewardPresentation, GoodsFlyOnlyWhenAllOfThemHaveACounter) {
    // Gold and rubies both fly, so the callback comes twice. Stamina has nowhere to fly to, so the
    // whole reward goes into box 4, the first of its gachaIds, with a single callback. An empty
    // reward or another scene than the lobby shows nothing and calls nothing.
    const struct {
        const char* why;
        SceneType scene;
        Json reward;
        std::optional<int> box;
        int callbacks;
    } cases[] = {
        {"each flight calls back", SceneType::Lobby, {{"gold", 500}, {"ruby", 20}}, {}, 2},
        {"stamina has no counter", SceneType::Lobby, {{"gold", 500}, {"stamina", 1}, {"gachaIds", {4, 5}}}, 4, 1},
        {"nothing to show", SceneType::Lobby, Json::object(), {}, 0},
        {"not in the lobby", SceneType::Play, {{"stamina", 1}}, {}, 0},
    };
    for (const auto& c : cases) {
        // A new stage for each case, so a box opened by one isn't seen by the next.
        RecordingStage stage;
        CurrentScene::type = c.scene;
        int callbacks = 0;
        RewardDisplay::ShowRewardEffect({{"reward", Reward(c.reward)}}, nullptr, {}, [&] { ++callbacks; });
        stage.Finish();
        EXPECT_EQ(stage.openedBox, c.box) << c.why;
        EXPECT_EQ(callbacks, c.callbacks) << c.why;
    }
}

TEST_F(RewardTexts, AProfileListsItsBonusesBelowTheGrade) {
    SetTexts({{"GRADE_2", "Rare"}, {"HP", "Life"}, {"DEF", "Guard"}});
    // A bonus brings its own line break in front. Together with the one after the grade, this
    // makes the empty line above the first bonus.
    EXPECT_EQ(RewardDisplay::GetRewardSubDesc(300003), "<color=#" + PublicFunction::GetGradeColorHex(2) +
                                                           ">Rare</color>\n"
                                                           "\n<color=#DBBB80>Life</color> <color=#00FF1B>+7</color>"
                                                           "\n<color=#DBBB80>Guard</color> <color=#00FF1B>+1</color>");
}

TEST(RewardLabels, ABoxOfOneKindOfGoodsIsNamedAfterThem) {
    TestUi ui;
    SetTexts({{"GOODS_1", "Rubies"}, {"GACHA_2", "Chest"}});
    RewardPieceCsv::SetRows({{1, Goods::Ruby, 100, 300}});
    // Box 1 holds just the rubies, so it takes their name and range. Box 2 has two entries and
    // keeps its own name, GACHA_2, with its count of 3.
    RewardGachaCsv::SetRows({{1, {{1}}, 1}, {2, {{1}, {1}}, 3}});
    auto* count = Node::Create("Count")->Add<Text>();
    auto* name = Node::Create("Name")->Add<Text>();

    RewardDisplay::SetRewardIcon(1, nullptr, count, name);
    EXPECT_EQ(count->GetText(), "100 ~ 300");
    EXPECT_EQ(name->GetText(), "Rubies <color=#D7D7D7>x 100 ~ 300</color>");
    RewardDisplay::SetRewardIcon(2, nullptr, count, name);
    EXPECT_EQ(name->GetText(), "Chest <color=#D7D7D7>x 3</color>");
}

TEST(RewardLabels, AMissionNamesItsTargetAndItsGoal) {
    TestUi ui;
    // #CHARACTER begins with #C. Replacing the shorter tag first would give "12HARACTER", so the
    // order of the replacements matters.
    SetTexts({{"MISSION_DESC_11", "Attack #C times with #CHARACTER"}, {"CHARACTER_7", "Wren"}});
    auto* text = Node::Create("Desc")->Add<Text>();
    text->SetText(GetMissionDesc({.targetID = 7, .clearCount = 12, .tableData = {.type = 11}}));
    EXPECT_EQ(text->PlainText(), "Attack 12 times with Wren");
}

}  // namespace
}  // namespace vorak
