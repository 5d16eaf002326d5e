// The tables against the bot, with the squads that play has given by then. A short run fights few battles, and so
// catches only a gross shift; a full one prints the figures of docs/content.md.
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "modes/hall/HallSceneManager.h"
#include "soak/Campaign.h"
#include "soak/Soak.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

// The setup of the try with that seed.
using Tries = std::function<BattleSetup(int seed)>;

struct Purse {
    double earned = 0;
    double ofRuns = 0;
    double levels = 0;
};

// For a sample of a full run's size.
int Sample(int full) {
    return std::max(full / 10, full * SoakPercent() / 100);
}

class Balance : public testing::Test {
protected:
    Balance() { game.frameSeconds = 1.f / 15; }

    bool Wins(const BattleSetup& setup) {
        game.Enter(setup);
        game.bot.PlayToEnd();
        return game.Won();
    }

    // Allows for the luck of the sample: three standard errors beyond either bound.
    void ExpectWinRate(const std::string& what, int count, double low, double high, const Tries& tries) {
        int wins = 0;
        for (int seed = 0; seed < count; ++seed) wins += Wins(tries(seed));
        const double rate = static_cast<double>(wins) / count;
        fmt::print("{}: {} of {} won\n", what, wins, count);
        const auto luck = [count](double bound) { return 3 * std::sqrt(bound * (1 - bound) / count); };
        EXPECT_GE(rate, low - luck(low)) << what;
        EXPECT_LE(rate, high + luck(high)) << what;
    }

    // The median of `score` over runs with the squad that has come to that normal stage.
    int Median(GameMode mode, int region, int reached, const std::function<int()>& score) {
        std::vector<int> scores;
        for (int seed = 0; seed < Sample(50); ++seed) {
            BattleSetup setup = Campaign::Reach(reached, Difficulty::Normal, seed);
            setup.mode = mode;
            setup.stage = region;
            Wins(setup);
            scores.push_back(score());
        }
        std::ranges::sort(scores);
        fmt::print("region {} at stage {}: {} to {}, median {}\n", region, reached, scores.front(), scores.back(),
                   scores.at(scores.size() / 2));
        return scores.at(scores.size() / 2);
    }

    BattleScene game;
};

TEST_F(Balance, TheStartersWinTheFirstStagesAndLoseTheLastRegion) {
    for (const int stage : {1, 2, 3}) {
        ExpectWinRate(fmt::format("stage {}", stage), Sample(100), 0.95, 1,
                      [stage](int seed) { return BattleSetup{.stage = stage, .seed = seed}; });
    }
    ExpectWinRate("last region", Sample(100), 0, 0,
                  [](int seed) { return BattleSetup{.stage = 31 + seed % Campaign::kStagesOfARegion, .seed = seed}; });
}

TEST_F(Balance, ACaveTakesAboutTwoOfItsThreeTries) {
    for (const auto& [id, cave] : CaveCsv::data) {
        ExpectWinRate(fmt::format("cave {}", id), Sample(100), 0.45, 0.7, [stage = cave.regionId](int seed) {
            return BattleSetup{.mode = GameMode::Cave, .stage = stage, .seed = seed};
        });
    }
}

TEST_F(Balance, TheTowerLetsNewcomersInAndKeepsItsTopForVeterans) {
    const auto floor = [] { return BattleScene::Manager().wave + 1; };
    for (const int tower : {1001, 1002}) {
        const int newcomer = Median(GameMode::Tower, tower, 8, floor);
        const int veteran = Median(GameMode::Tower, tower, 40, floor);
        EXPECT_GE(newcomer, 4);
        EXPECT_LE(newcomer, 18);
        EXPECT_GT(veteran, newcomer);
    }
}

TEST_F(Balance, TheHallsTrackTakesSomeDaysOfItsWeek) {
    const auto damage = [] { return int{BattleScene::Manager().GetChildManager<HallSceneManager>().hallDamage}; };
    const int track = HallMissionRewardCsv::Last().min;
    const int runsADay = GlobalCsv::GetInt("MAX_TOKEN");
    for (const int hall : {2001, 2002}) {
        EXPECT_GE(Median(GameMode::Hall, hall, 11, damage) * runsADay * 7, track);
        EXPECT_LT(Median(GameMode::Hall, hall, 40, damage) * runsADay, track);
    }
}

// A newcomer's purse and squad after each stage of the first region, on average over many players' luck. Every
// stage after the first, whose waves teach, pays gold of its own, and none leaves the squad weaker.
TEST_F(Balance, EveryStageOfTheMainRoadPaysGoldAndTheSquadGrowsWithIt) {
    constexpr int kPlayers = 200;
    constexpr double kGoldOfARun = 250;
    // Gold earned, of it from the stages' own boxes, and the squad's levels added up.
    std::vector<Purse> road(Campaign::kStagesOfARegion + 1);
    for (int stage = 0; stage < std::ssize(road); ++stage) {
        Purse& at = road.at(stage);
        for (int seed = 0; seed < kPlayers; ++seed) {
            const Campaign::Purse purse = Campaign::After(stage, seed);
            at.earned += purse.goldEarned;
            at.ofRuns += purse.goldOfRuns;
            at.levels += std::accumulate(purse.levels.begin(), purse.levels.end(), 0);
        }
        at = {at.earned / kPlayers, at.ofRuns / kPlayers, at.levels / kPlayers};
        fmt::print("stage {}: gold earned {:.0f}, of it from the stages {:.0f}, squad levels {:.1f}\n", stage,
                   at.earned, at.ofRuns, at.levels);
    }
    for (int stage = 2; stage < std::ssize(road); ++stage) {
        EXPECT_GE(road.at(stage).ofRuns - road.at(stage - 1).ofRuns, kGoldOfARun) << "stage " << stage;
        EXPECT_GE(road.at(stage).levels, road.at(stage - 1).levels) << "stage " << stage;
    }
    EXPECT_GT(road.back().levels, road.at(Campaign::kStagesOfARegion / 2).levels + Campaign::kSquadSize);
}

class RegionBalance : public Balance, public testing::WithParamInterface<Campaign::Leg> {};

TEST_P(RegionBalance, EveryStageCanBeWonAndTheBossCostsATryOrTwo) {
    constexpr int kPatience = 12;
    const Campaign::Leg leg = GetParam();
    const auto firstTry = [leg](int stage, int seed) { return Campaign::Reach(stage, leg.difficulty, seed); };
    // The very first region teaches, and may be won throughout. It is played as a newcomer plays it.
    const bool isFirst = leg.region == 1 && leg.difficulty == Difficulty::Normal;
    game.bot.isNewcomer = isFirst;

    for (int stage = leg.FirstStage(); stage <= leg.LastStage(); ++stage) {
        int tries = 0;
        while (tries < kPatience && !Wins(firstTry(stage, tries))) ++tries;
        EXPECT_LT(tries, kPatience) << "stage " << stage;
    }

    ExpectWinRate("stages", Sample(180), 0.65, isFirst ? 1 : 0.95,
                  [&](int seed) { return firstTry(leg.FirstStage() + seed % (Campaign::kStagesOfARegion - 1), seed); });
    ExpectWinRate("boss", Sample(100), 0.35, 0.6, [&](int seed) { return firstTry(leg.LastStage(), seed); });
}

INSTANTIATE_TEST_SUITE_P(Route, RegionBalance, testing::ValuesIn(Campaign::kRoute), [](const auto& info) {
    return fmt::format("Region{}Difficulty{}", info.param.region, info.param.difficulty);
});

}  // namespace
}  // namespace vorak
