// How the window maps to the canvas. The canvas is at least 720 x 1280 units, grows along one axis to fill the window,
// and has its origin in the middle.
#pragma once

#include "engine/core/Geometry.h"

namespace vorak {

class Screen {
public:
    static constexpr Vec2 kReferenceSize{720, 1280};
    // Windows beyond 3:4 and 9:21 get bars.
    static constexpr Vec2 kLargestSize{960, 1680};
    // The reference canvas is ten world units high.
    static constexpr float kUnitsPerWorldUnit = 128;

    static void SetPixelSize(Vec2 pixels);
    static Vec2 PixelSize() { return pixels_; }
    static float PixelsPerUnit();
    // In canvas units.
    static Vec2 Size();
    static Rect Bounds() { return {-Size() / 2, Size() / 2}; }
    // Window pixels count from the upper left corner.
    static Vec2 PixelToCanvas(Vec2 pixel);
    static Vec2 CanvasToPixel(Vec2 point);

    // What a notch or a gesture bar covers, in canvas units.
    static inline Insets unsafeEdges;

private:
    static inline Vec2 pixels_ = kReferenceSize;
};

}  // namespace vorak
