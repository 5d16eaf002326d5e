/*
 * Pins down the rounding, overflow and error behaviour of the integer helpers.
 */
#include "foundation/Arithmetic.h"

#include <climits>

#include "foundation/EInt32.h"

namespace vorak {
namespace {

// The first number becomes a float fraction, and the product is cut towards zero: 0.7f * 10 rounds
// up to 7, but 0.53f * 100 stays below 53.
TEST(Arithmetic, PercentagesMultiplyInSinglePrecision) {
    EXPECT_EQ(PercentOf(150, 33), 49);
    EXPECT_EQ(PercentOf(-150, 33), -49);
    EXPECT_EQ(PercentOf(70, 10), 7) << "a wider product would fall just short";
    EXPECT_EQ(PercentOf(53, 100), 52) << "0.53f lies below 0.53";
}

TEST(Arithmetic, IsDefinedAtTheEdges) {
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-0.5), -1);
    EXPECT_EQ(TruncToInt(1e20), INT_MAX);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);

    EInt32 counter = INT_MAX;
    EXPECT_EQ(counter * 2, -2);
    EXPECT_EQ(counter++, INT_MAX);
    // The increment has wrapped to INT_MIN, whose negation wraps to itself.
    EXPECT_EQ(counter / -1, INT_MIN);
    EXPECT_THROW(counter / 0, std::domain_error);
    EXPECT_EQ(EInt32(3) * 0.5f, 1.5f);
}

}  // namespace
}  // namespace vorak
