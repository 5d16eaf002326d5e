#include "engine/text/Dilate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorak {
namespace {

constexpr int kOpaque = 255;
// Rows of the brush are a multiple of this long, so that the compiler can take each in whole vectors.
constexpr int kLanes = 8;

}  // namespace

// A pixel's opacity says how far the shape reaches into it. So a pixel on the shape's edge gives each one around it its
// own opacity plus what is left of the radius on the way there.
void Dilate(std::uint8_t* opacity, int width, int height, int stride, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int rows = 2 * reach + 1;
    const int columns = (rows + kLanes - 1) / kLanes * kLanes;
    std::vector<std::int16_t> brush;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const float left = radius - static_cast<float>(std::hypot(x - reach, y - reach));
            brush.push_back(static_cast<std::int16_t>(std::clamp(left, -1.f, 1.f) * kOpaque));
        }
    }

    const std::ptrdiff_t pitch = width + columns;
    std::vector<std::int16_t> grown(static_cast<std::size_t>(pitch * (height + rows)));
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        for (std::ptrdiff_t x = 0; x < width; ++x) {
            const std::uint8_t* pixel = opacity + y * stride + x;
            const std::int16_t own = *pixel;
            if (own == 0) continue;
            const bool isInner = x > 0 && y > 0 && x + 1 < width && y + 1 < height &&
                                 (pixel[-1] & pixel[1] & pixel[-stride] & pixel[stride]) == kOpaque;
            if (isInner) continue;
            for (std::ptrdiff_t row = 0; row < rows; ++row) {
                std::int16_t* __restrict to = grown.data() + (y + row) * pitch + x;
                const std::int16_t* __restrict from = brush.data() + row * columns;
                for (int first = 0; first < columns; first += kLanes, to += kLanes, from += kLanes) {
                    for (int lane = 0; lane < kLanes; ++lane)
                        to[lane] = std::max(to[lane], static_cast<std::int16_t>(from[lane] + own));
                }
            }
        }
    }

    for (std::ptrdiff_t y = 0; y < height; ++y) {
        const std::int16_t* from = grown.data() + (y + reach) * pitch + reach;
        std::uint8_t* to = opacity + y * stride;
        for (int x = 0; x < width; ++x) to[x] = static_cast<std::uint8_t>(std::clamp<int>(from[x], to[x], kOpaque));
    }
}

}  // namespace vorak
