// Seeded taps, drags and back keys all over the game: no crash, no fatal report, and no screen that cannot be left.
#include <random>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/widgets/InputField.h"
#include "soak/Soak.h"
#include "support/app/Game.h"
#include "ui/SceneLoadManager.h"
#include "ui/TutorialSteps.h"

namespace vorak {
namespace {

constexpr int kMonkeys = 8;
// Eight monkeys make 200,000 moves in a full run.
constexpr int kMovesPerPercent = 250;
constexpr int kMostMovesOnOneScreen = 2500;
// Even a short run gets well past the first screen.
constexpr std::size_t kLeastPlaces = 10;

class Monkey {
public:
    Monkey(Game& game, unsigned seed) : game_(game), dice_(seed) { Random::Seed(seed); }

    void Move() {
        const int roll = Below(100);
        if (InputField::Focused() && InputField::Focused()->GetText().size() < 4) {
            game_.Type(fmt::format("Ape{}", Below(100000)));
        } else if (InputField::Focused() && roll < 50) {
            game_.PressKey(Key::Backspace);
        } else if (roll < 62) {
            game_.TapAt(SomeControl());
        } else if (roll < 70) {
            game_.TapAt(SomePoint());
        } else if (roll < 84) {
            game_.DragAt(SomeControl(), {0, 420}, 0.1f);
        } else if (roll < 94) {
            game_.DragAt(SomePoint(), SomePoint(), 0.1f);
        } else {
            game_.PressKey(Key::Back);
        }
        // Now in haste, now at leisure.
        game_.Step(Below(4) == 0 ? Below(40) : Below(4));
    }

    // Taps and drags that began on a control which the pointer could reach.
    int pressesOnControls = 0;

private:
    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(dice_); }

    Vec2 SomePoint() {
        const auto share = [this] { return static_cast<float>(Below(1000)) / 1000 - 0.5f; };
        return Screen::Size() * Vec2{share(), share()};
    }

    static void CollectControls(Node& node, std::vector<Node*>& controls) {
        if (node.Get<PressHandler>()) controls.push_back(&node);
        for (Node* child : node.Children()) {
            if (child->IsActive()) CollectControls(*child, controls);
        }
    }

    Vec2 SomeControl() {
        std::vector<Node*> controls;
        CollectControls(*Scene::Root(), controls);
        std::ranges::shuffle(controls, dice_);
        const auto reachable = std::ranges::find_if(controls, TestEngine::IsReachable);
        if (reachable == controls.end()) return SomePoint();
        ++pressesOnControls;
        return (*reachable)->CanvasRect().Center();
    }

    Game& game_;
    std::mt19937 dice_;
};

std::string Whereabouts() {
    return fmt::format("scene {}, tutorial step {}, popups [{}]", static_cast<int>(SceneLoadManager::currentScene),
                       static_cast<int>(TutorialSteps::step), fmt::join(Game::OpenPopups(), " "));
}

class MonkeySoak : public testing::TestWithParam<int> {};

TEST_P(MonkeySoak, BreaksNothingAndIsNeverStuck) {
    Installation installation;
    // A new player may delete the account and make another, again and again.
    installation.server.serverSettings["newAccountSeconds"] = 0;
    installation.server.Restart();
    Game game(installation);
    game.frameSeconds = 1.f / 30;
    const bool isNewPlayer = GetParam() % 4 == 0;
    if (!isNewPlayer) {
        game.SaveLoginOf({.level = 3 * GetParam(),
                          .stagesCleared = 5 * GetParam(),
                          .gold = 90000,
                          .rubies = 9000,
                          .runes = 300,
                          .stamina = 900,
                          .trophies = 30 * GetParam()});
    }

    Monkey monkey(game, static_cast<unsigned>(GetParam()));
    const int moves = kMovesPerPercent * SoakPercent();
    std::string place;
    std::set<std::string> places;
    int movesHere = 0;
    for (int move = 0; move < moves; ++move) {
        monkey.Move();
        const std::string here = Whereabouts();
        movesHere = std::exchange(place, here) == here ? movesHere + 1 : 0;
        places.insert(here);
        ASSERT_LT(movesHere, kMostMovesOnOneScreen) << "stuck in " << place;
        ASSERT_TRUE(game.fatalReports.Empty()) << "at move " << move << " in " << place;
    }
    fmt::print("{} of {} moves began on a control; {} places seen\n", monkey.pressesOnControls, moves, places.size());
    // A monkey whose presses meet nothing, or that never gets anywhere, proves nothing.
    EXPECT_GT(monkey.pressesOnControls, moves / 3);
    EXPECT_GT(places.size(), kLeastPlaces);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, testing::Range(0, kMonkeys));

}  // namespace
}  // namespace vorak
