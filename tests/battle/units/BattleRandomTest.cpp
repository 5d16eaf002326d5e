/*
 * Pins the exact output of BattleRandom for given seeds. Two clients that share a seed must agree
 * on every result and also on how many numbers each call uses up, so the tests check totalRand or
 * the next value along with the results.
 */
#include "battle/units/BattleRandom.h"

#include <gtest/gtest.h>

namespace vorak {
namespace {

BattleRandom Seeded(int seed) {
    BattleRandom random;
    random.SetRandomSeed(seed);
    return random;
}

// These numbers are the contract between two clients; they were computed by an independent program.
TEST(BattleRandom, GivesTheAgreedNumbersForEverySeed) {
    // The sign of a seed does not matter, and both ends of the int range give the sequence of seed
    // 0.
    const struct {
        int seed, first, second, twoHundredth;
    } cases[] = {
        {0, 726243, 817325, 972887},
        {42, 668106, 140907, 888000},
        {-42, 668106, 140907, 888000},
        {2'000'000'000, 104509, 997444, 938751},
        {std::numeric_limits<int>::max(), 726243, 817325, 972887},
        {std::numeric_limits<int>::min(), 726243, 817325, 972887},
    };
    for (const auto& c : cases) {
        BattleRandom random = Seeded(c.seed);
        std::vector<int> draws(200);
        // The 200th number catches a generator that starts right and drifts later.
        std::ranges::generate(draws, [&] { return random.RandomRange(0, 1'000'000); });
        EXPECT_EQ(std::tuple(draws[0], draws[1], draws.back()), std::tuple(c.first, c.second, c.twoHundredth))
            << c.seed;
        EXPECT_EQ(random.totalRand, 200);
    }
}

// Of 100, seed 42 gives 66, 14, 12, 52, 16.
TEST(BattleRandom, EveryRangeDrawsAndTheWidestDrawsTwice) {
    BattleRandom random = Seeded(42);
    // This range is wider than an int can hold and takes the 66 and the 14. The range of a single
    // value still uses the 12, so the next call gives 52.
    EXPECT_EQ(random.RandomRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), 1434747709);
    EXPECT_EQ(random.RandomRange(7, 7), 7);
    EXPECT_EQ(random.RandomRange(0, 100), 52);
    EXPECT_THROW(random.RandomRange(1, 0), std::invalid_argument);
}

TEST(BattleRandom, ShufflesWithTwoDrawsAnElement) {
    BattleRandom random = Seeded(42);
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    random.ShuffleList(list);
    EXPECT_EQ(list, (std::vector{0, 4, 3, 1, 6, 5, 2, 7}));
    EXPECT_EQ(random.totalRand, 16);
}

TEST(BattleRandom, PicksByWeight) {
    // The draw from 1 to 100 is 67.
    EXPECT_EQ(Seeded(42).GetTwoArrayRandomValue({{7, 67}, {8, 33}}), 7);
    EXPECT_EQ(Seeded(42).GetTwoArrayRandomValue({{7, 66}, {8, 34}}), 8);
    struct Offer {
        int id, rate;
    };
    EXPECT_EQ(Seeded(42).GetTwoArrayRandomValue_WithGachaData<Offer>({{7, 66}, {8, 34}}), 8);

    // With no weight at all the result is 0, but the draw is still made.
    BattleRandom random = Seeded(42);
    EXPECT_EQ(random.GetTwoArrayRandomValue({{7, 0}}), 0);
    EXPECT_EQ(random.totalRand, 1);
}

}  // namespace
}  // namespace vorak
