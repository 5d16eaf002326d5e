/*
 * Derives scale, canvas size and both point conversions afresh from one stored window size.
 */
#include "engine/core/Screen.h"

namespace vorak {

void Screen::SetPixelSize(Vec2 pixels) {
    // A minimum of one pixel keeps PixelsPerUnit, which the other methods divide by, above zero.
    pixels_ = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
}

float Screen::PixelsPerUnit() {
    // A 1080 x 2400 window gives min(1.5, 1.875) = 1.5, hence a canvas of 720 x 1600.
    return std::min(pixels_.x / kReferenceSize.x, pixels_.y / kReferenceSize.y);
}

Vec2 Screen::Size() {
    const Vec2 size = pixels_ / PixelsPerUnit();
    return {std::min(std::round(size.x), kLargestSize.x), std::min(std::round(size.y), kLargestSize.y)};
}

Vec2 Screen::PixelToCanvas(Vec2 pixel) {
    return (pixel - pixels_ / 2) * Vec2{1, -1} / PixelsPerUnit();
}

Vec2 Screen::CanvasToPixel(Vec2 point) {
    return point * Vec2{1, -1} * PixelsPerUnit() + pixels_ / 2;
}

}  // namespace vorak
