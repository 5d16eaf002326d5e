/*
 * Fills outlines on a mask of 8 by 8 pixels and checks the opacity of single ones, from 0 for
 * clear to 255 for wholly covered. A test traces its shapes into a Coverage, has Written copy the
 * result into a Mask, and finds pixel x, y at y * kSide + x. The shapes bring in partly covered
 * pixels, sloping and curved edges, overlaps, holes and an outline that runs past the mask's side.
 */
#include "engine/text/Coverage.h"

#include <array>
#include <numeric>

#include <gtest/gtest.h>

namespace vorak {
namespace {

constexpr int kSide = 8;
using Mask = std::array<std::uint8_t, kSide * kSide>;

// The flag swaps the second and the fourth corner, which turns the winding round and leaves the
// shape as it is. Clockwise is meant with y pointing down.
void Box(Coverage& coverage, Vec2 min, Vec2 max, bool isClockwise = true) {
    coverage.MoveTo(min);
    coverage.LineTo(isClockwise ? Vec2{max.x, min.y} : Vec2{min.x, max.y});
    coverage.LineTo(max);
    coverage.LineTo(isClockwise ? Vec2{min.x, max.y} : Vec2{max.x, min.y});
    coverage.Close();
}

Mask Written(Coverage& coverage) {
    Mask mask{};
    coverage.Write(mask.data(), kSide);
    return mask;
}

TEST(Coverage, EachPixelGetsTheShareOfItThatTheOutlinesCover) {
    Coverage coverage(kSide, kSide);
    Box(coverage, {1.25f, 1.5f}, {3.75f, 3});
    // Sloping edges that meet inside a pixel and one that leaves the mask.
    coverage.MoveTo({5, 5});
    coverage.LineTo({7, 7});
    coverage.LineTo({5, 7});
    // Neither this outline nor the triangle before it calls Close, so both have to be closed
    // without it.
    coverage.MoveTo({6, 0});
    coverage.LineTo({9, 0});
    coverage.LineTo({9, 1});
    coverage.LineTo({6, 1});
    const Mask mask = Written(coverage);

    // The expected value is the covered share of 255, rounded. Pixel 1, 1 is covered 0.75 wide and
    // 0.5 high, and 0.375 * 255 = 95.6 gives 96.
    const struct {
        int x, y, opacity;
    } cases[] = {{1, 1, 96},  {2, 1, 128}, {3, 1, 96},  {1, 2, 191}, {2, 2, 255}, {3, 2, 191},
                 {0, 2, 0},   {4, 2, 0},   {2, 3, 0},   {5, 5, 128}, {6, 5, 0},   {5, 6, 255},
                 {6, 6, 128}, {7, 6, 0},   {6, 0, 255}, {7, 0, 255}, {5, 0, 0},   {6, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(mask.at(c.y * kSide + c.x), c.opacity) << c.x << ", " << c.y;
}

TEST(Coverage, OverlapsStayOpaqueAndHolesClearWhicheverWayTheyWind) {
    for (const bool isClockwise : {true, false}) {
        Coverage coverage(kSide, kSide);
        Box(coverage, {0, 0}, {5, 5}, isClockwise);
        Box(coverage, {3, 3}, {8, 8}, isClockwise);
        // Wound against the box around it, it cancels that box out. The two large boxes wind
        // alike, so where they overlap they add up and must stop at 255.
        Box(coverage, {1, 1}, {2, 2}, !isClockwise);
        const Mask mask = Written(coverage);
        EXPECT_EQ(mask.at(4 * kSide + 4), 255);
        EXPECT_EQ(mask.at(1 * kSide + 1), 0);
        EXPECT_EQ(mask.at(0), 255);
        EXPECT_EQ(mask.at(7 * kSide + 7), 255);
        EXPECT_EQ(mask.at(7 * kSide), 0);
    }
}

TEST(Coverage, CurvesAreFilledAsClosely) {
    // A circle of radius 3 from four cubic quarters.
    constexpr float kRadius = 3;
    constexpr float kHandle = 0.5523f * kRadius;
    const Vec2 c{4, 4};
    Coverage coverage(kSide, kSide);
    coverage.MoveTo(c + Vec2{kRadius, 0});
    coverage.CurveTo(c + Vec2{kRadius, kHandle}, c + Vec2{kHandle, kRadius}, c + Vec2{0, kRadius});
    coverage.CurveTo(c + Vec2{-kHandle, kRadius}, c + Vec2{-kRadius, kHandle}, c + Vec2{-kRadius, 0});
    coverage.CurveTo(c + Vec2{-kRadius, -kHandle}, c + Vec2{-kHandle, -kRadius}, c + Vec2{0, -kRadius});
    coverage.CurveTo(c + Vec2{kHandle, -kRadius}, c + Vec2{kRadius, -kHandle}, c + Vec2{kRadius, 0});
    coverage.Close();
    const Mask mask = Written(coverage);

    const double area = std::accumulate(mask.begin(), mask.end(), 0.0) / 255;
    // Its straight pieces cut a sliver off each side.
    EXPECT_NEAR(area, 3.14159 * kRadius * kRadius, 1);
    EXPECT_EQ(mask.at(4 * kSide + 4), 255);
    // The corner pixel's nearest point, 1, 1, is 4.24 from the centre, beyond the radius of 3.
    EXPECT_EQ(mask.at(0), 0);
}

}  // namespace
}  // namespace vorak
