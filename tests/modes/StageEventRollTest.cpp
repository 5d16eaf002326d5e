/*
 * Checks how StageEventRoll draws offers from the skill and character tables, and how it mixes a
 * reward box into finished offers. The draws are random, so each expectation has to hold for every
 * seed from 0 to 19.
 */
#include "modes/shared/StageEventRoll.h"

#include <gmock/gmock.h>

#include "battle/units/BattleRandom.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/world/StageSkillSetCsv.h"

namespace vorak {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int kSeeds = 20;

// Builds one row per id, with the id in column 0 and a weight of 1 in column 1, so no id is
// favoured.
IntGrid EvenChances(const std::vector<int>& ids) {
    IntGrid set(static_cast<int>(ids.size()), 2);
    for (int row = 0; const int id : ids) {
        set.At(row, 0) = id;
        set.At(row++, 1) = 1;
    }
    return set;
}

TEST(StageEventRoll, OffersNothingTwiceWhileThereIsAnotherChoice) {
    StageSkillSetCsv::SetRows({{.id = 40001, .skillSet = EvenChances({7001, 7002, 7003})}});
    CharacterCsv::data = {{1, {.id = 1, .grade = 4}}, {2, {.id = 2, .grade = 4}}, {3, {.id = 3, .grade = 1}}};
    for (int seed = 0; seed < kSeeds; ++seed) {
        BattleRandom random;
        random.SetRandomSeed(seed);
        StageEventRoll roll{.random = random, .li_Filter = {7002}, .li_Filter_Character = {1}};
        // The roll remembers what it has offered. With 7002 filtered, two draws use up 7001 and
        // 7003; the next call finds all three taken and may repeat any.
        EXPECT_THAT(roll.RollOffers({40001, 40001}), UnorderedElementsAre(7001, 7003));
        EXPECT_THAT(roll.RollOffers({40001}), ElementsAre(AnyOf(7001, 7002, 7003)));
        // The second finds its grade exhausted.
        EXPECT_THAT(roll.RollOffers({20004, 20004}), ElementsAre(2, 3));
    }
}

TEST(StageEventRoll, ARewardBoxReplacesAHealOnlyWhenAllOffersHeal) {
    const struct {
        // The second number of rewardEvent is the chance: 10000 always brings the box and 0 never
        // does. Heals run from 8000 to 8999, so 7999 is the one offer that gives way in the first
        // row.
        std::vector<int> offers, rewardEvent, expected;
    } cases[] = {
        {{8000, 7999, 8999}, {5001, 10000}, {8000, 5001, 8999}},
        {{8000}, {5001, 10000}, {5001}},
        {{7001}, {5001, 0}, {7001}},
        {{7001}, {}, {7001}},
    };
    for (const auto& c : cases) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            BattleRandom random;
            random.SetRandomSeed(seed);
            std::vector<int> offers = c.offers;
            StageEventRoll{.random = random}.MixInRewardBox(offers, c.rewardEvent);
            EXPECT_EQ(offers, c.expected);
        }
    }
}

}  // namespace
}  // namespace vorak
