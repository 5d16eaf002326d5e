// One frame's triangles in window pixels, gathered into few batches. A shape joins an earlier batch of its material
// unless something drawn since lies under it, so the picture is the one that drawing in order would give.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Painter.h"

namespace vorak {

class DrawList {
public:
    struct Material {
        Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        bool grey = false;

        bool operator==(const Material&) const = default;
    };
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        Material material;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    void Reset(Vec2 windowSize);
    // A convex shape that changes no pixel outside `bounds`: shapes that do not overlap there may be drawn in any
    // order.
    void Add(const Material& material, std::span<const Corner> corners, const Rect& bounds, Color color);

    // One draw call each.
    std::span<const Batch> Batches() const { return std::span(batches_).first(count_); }

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 112;

    // The grid is coarse, so shapes that only lie near each other share cells. Before a new batch is opened, the
    // shapes drawn since the last batch of the material are compared with this one exactly, up to so many.
    static constexpr int kMostAreasTested = 256;

    std::size_t ChooseBatch(const Material& material, const Rect& bounds);
    // The latest batch of the material, at or below `lowest`, that this shape can join; `count_` when there is none.
    std::size_t EarlierBatch(const Material& material, const Rect& bounds, std::size_t lowest) const;

    // Those beyond `count_` only keep their memory for later frames.
    std::vector<Batch> batches_;
    std::size_t count_ = 0;
    // The bounds of each batch's shapes.
    std::vector<std::vector<Rect>> areas_;
    // For each cell of a coarse grid over the window, the last batch that draws there.
    std::array<std::array<std::int16_t, kColumns>, kRows> topBatch_{};
    Vec2 cellsPerPixel_;
};

}  // namespace vorak
