#include "engine/text/Dilate.h"

#include <array>

#include <gtest/gtest.h>

namespace vorak {
namespace {

TEST(Dilate, AFaintDotGrowsIntoASolidDiscWithASoftRim) {
    constexpr int kSide = 11;
    constexpr int kStride = 12;
    constexpr int kMiddle = 5;
    std::array<std::uint8_t, kStride * kSide> mask{};
    const auto at = [&](int x, int y) -> std::uint8_t& { return mask.at((kMiddle + y) * kStride + kMiddle + x); };
    at(0, 0) = 100;
    Dilate(mask.data(), kSide, kSide, kStride, 3);

    const struct {
        int x, y, opacity;
    } cases[] = {{0, 0, 255},  {2, 0, 255}, {3, 0, 100}, {-3, 0, 100}, {0, 3, 100},
                 {0, -3, 100}, {2, 2, 143}, {4, 0, 0},   {3, 3, 0}};
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.opacity) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace vorak
