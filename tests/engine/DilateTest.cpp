#include "engine/text/Dilate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

// Every pixel gives every other within the radius's reach its own opacity plus what is left of the radius on the way,
// taken the slow way. The fixture has runs of like pixels, faint and opaque ones side by side, holes, and shapes that
// touch each side of the mask, where the quick ways of growing it have their edge cases.
TEST(Dilate, GrowsLikeEveryPixelGivingToEveryOtherEvenAtTheMasksSides) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 40;
    constexpr int kStride = 68;
    std::vector<std::uint8_t> shape(kStride * kHeight, 0);
    const auto at = [&](int x, int y) -> std::uint8_t& { return shape[y * kStride + x]; };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < 16; ++x) {
            if ((x * 7 + y * 13) % 5 == 0) at(x, y) = static_cast<std::uint8_t>(40 + (x * y) % 200);
        }
    }
    for (int y = 8; y <= 12; ++y) {
        for (int x = 10; x < 28; ++x) at(x, y) = 255;
    }
    for (int y = 0; y < 25; ++y) {
        for (int x = 30; x <= 33; ++x) at(x, y) = y >= 9 && y <= 11 && x >= 31 && x <= 32 ? 0 : 255;
    }
    for (int x = 0; x < 20; ++x) at(x, 0) = 90;
    for (int x = 40; x < kWidth; ++x) at(x, kHeight - 1) = 90;
    for (int y = 30; y < kHeight - 1; ++y) at(kWidth - 1, y) = 255;

    for (const float radius : {0.6f, 1.5f, 3.f, 4.3f, 9.5f}) {
        const int reach = static_cast<int>(std::ceil(radius));
        std::vector<std::uint8_t> expected = shape;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                int most = shape[y * kStride + x];
                for (int fromY = std::max(0, y - reach); fromY <= std::min(kHeight - 1, y + reach); ++fromY) {
                    for (int fromX = std::max(0, x - reach); fromX <= std::min(kWidth - 1, x + reach); ++fromX) {
                        const int own = shape[fromY * kStride + fromX];
                        if (own == 0) continue;
                        const float left = radius - static_cast<float>(std::hypot(fromX - x, fromY - y));
                        most = std::max(most, own + static_cast<int>(std::clamp(left, -1.f, 1.f) * 255));
                    }
                }
                expected[y * kStride + x] = static_cast<std::uint8_t>(std::min(most, 255));
            }
        }
        std::vector<std::uint8_t> grown = shape;
        Dilate(grown.data(), kWidth, kHeight, kStride, radius);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(grown[y * kStride + x], expected[y * kStride + x]) << radius << " at " << x << ", " << y;
            }
        }
        // The padding past each row's end is not the mask's.
        for (int y = 0; y < kHeight; ++y) EXPECT_EQ(grown[y * kStride + kWidth], 0);
    }
}

}  // namespace
}  // namespace vorak
