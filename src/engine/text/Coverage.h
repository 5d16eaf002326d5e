// Fills outlines into a mask by how much of each pixel they cover, which is exact for straight edges and so needs no
// finer grid. It costs a few steps for each row an edge crosses and one pass over the pixels, a third of what the
// general path filler took for the glyphs of a long label.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace vorak {

class Coverage {
public:
    Coverage(int width, int height);

    // In pixels from the mask's upper left corner, y down. A point outside the mask counts as on its nearest side.
    void MoveTo(Vec2 to);
    void LineTo(Vec2 to);
    // A cubic curve.
    void CurveTo(Vec2 first, Vec2 second, Vec2 to);
    void Close();

    // Where the outlines wind round a pixel, either way, it is opaque. The last outline is closed first.
    void Write(std::uint8_t* opacity, int stride);

private:
    void Edge(Vec2 from, Vec2 to);

    int width_;
    int height_;
    // For each row, what each edge adds to the opacity from that pixel onwards.
    std::vector<float> steps_;
    Vec2 start_;
    Vec2 pen_;
};

}  // namespace vorak
