// The bot fights seeded battles on every stage and in every mode, with random squads and at several frame rates. None
// may hang, log an error or make a fatal report, and together they must use every rule.
#include <set>

#include <gmock/gmock.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "soak/Dice.h"
#include "soak/Soak.h"
#include "support/app/BattleScene.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

// Each fights five battles for each percent, which makes two thousand in all.
constexpr int kShares = 4;
constexpr int kBattlesAPercent = 5;
constexpr std::array kFrameRates{15, 24, 30, 60};

GameMode ModeOf(int stage) {
    constexpr std::array kByThousand{GameMode::Explore, GameMode::Tower, GameMode::Hall, GameMode::Cave};
    return kByThousand.at(stage / 1000);
}

// Goes round all stages at all their difficulties, by a stride that lets a short run see every mode too.
BattleSetup DrawBattle(int number) {
    constexpr int kVersusRegion = 1000;
    constexpr int kStride = 41;
    std::vector<BattleSetup> places;
    for (const RegionCsv::Data& stage : RegionCsv::list) {
        const GameMode mode = ModeOf(stage.id);
        for (const int difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::VeryHard}) {
            if (stage.id == kVersusRegion) continue;
            places.push_back({.mode = mode,
                              .stage = stage.id,
                              .difficulty = mode == GameMode::Explore ? difficulty : Difficulty::Normal});
        }
    }
    BattleSetup setup = places.at(number * kStride % places.size());

    Dice dice(number);
    const auto everyone = CharacterCsv::FindAll([](const auto&) { return true; });
    while (setup.squad.size() < 5) {
        const int id = dice.OneOf(everyone).id;
        if (std::ranges::count(setup.squad, id) == 0) setup.squad.push_back(id);
    }
    setup.level = dice.Between(1, CharacterLevelCsv::MAX_LEVEL);
    setup.awakenLevel = dice.Between(0, 3);
    setup.playerLevel = dice.Between(1, PlayerLevelCsv::MAX_LEVEL);
    setup.seed = dice.Between(0, std::numeric_limits<int>::max());
    return setup;
}

class BattleSoak : public testing::TestWithParam<int> {
protected:
    BattleSoak() {
        for (int kind = static_cast<int>(PieceKind::NormalAttack);
             kind <= static_cast<int>(PieceKind::TurnUseCardCountCheck_ActionPointBonus); ++kind)
            unmetKinds.insert(kind);
        for (int kind = static_cast<int>(PieceKind::Misfortune); kind <= static_cast<int>(PieceKind::Training); ++kind)
            unmetKinds.insert(kind);
        for (int id = 0; id < kConditionCount; ++id) unmetConditions.insert(id);
    }

    void Fight(const BattleSetup& setup) {
        game.Enter(setup);
        const Connection pieces = game.Manager().skillEffectUI->pieceStarted.Connect(
            [this](const SkillPieceData& piece) { unmetKinds.erase(static_cast<int>(piece.Kind())); });
        const Connection frames = game.stepped.Connect([this](float /*seconds*/) {
            Inspect(game.Player());
            for (const MonsterUnit* monster : game.Manager().monsterUnitManager->GetEnemy()) Inspect(*monster);
        });
        game.bot.PlayToEnd();
        EXPECT_TRUE(game.RunUntil([this] { return !game.OpenPopups().empty(); })) << "no result is shown";
        EXPECT_THAT(game.fatalReports.Take(), testing::IsEmpty());
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
        game.TakeSounds();
    }

    void Inspect(const BaseUnit& unit) {
        for (const ConditionPtr& condition : unit.li_Condition) unmetConditions.erase(static_cast<int>(condition->id));
        if (unit.hp < 0 || unit.hp > unit.GetMaxHp() || unit.shield < 0)
            throw std::runtime_error(
                Format("a unit has {0}/{1} hp and {2} shield", unit.hp, unit.GetMaxHp(), unit.shield));
    }

    BattleScene game;
    std::set<int> unmetKinds;
    std::set<int> unmetConditions;
};

TEST_P(BattleSoak, EveryBattleEndsCleanly) {
    for (int round = 0; round < SoakPercent() * kBattlesAPercent && !HasFailure(); ++round) {
        const int number = round * kShares + GetParam();
        const BattleSetup setup = DrawBattle(number);
        SCOPED_TRACE(Format("battle {0}: stage {1}, difficulty {2}", number, setup.stage, setup.difficulty));
        game.frameSeconds = 1.f / static_cast<float>(kFrameRates.at(round % kFrameRates.size()));
        EXPECT_NO_THROW(Fight(setup));
    }
    if (SoakPercent() < 100 || HasFailure()) return;

    // Only the monsters of the versus modes have it, and the lockstep soak fights those.
    unmetConditions.erase(static_cast<int>(ConditionId::Metastasis));
    EXPECT_THAT(unmetKinds, testing::IsEmpty());
    EXPECT_THAT(unmetConditions, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Share, BattleSoak, testing::Range(0, kShares));

}  // namespace
}  // namespace vorak
