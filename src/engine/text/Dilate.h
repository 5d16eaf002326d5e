// Grows a shape evenly on all sides, which is how a text gets its outline. Stroking the glyphs' paths gives the same
// picture, but takes milliseconds for one line.
#pragma once

#include <cstdint>

namespace vorak {

// In place, with a smooth edge. What would grow beyond the mask is cut off.
void Dilate(std::uint8_t* opacity, int width, int height, int stride, float radius);

}  // namespace vorak
