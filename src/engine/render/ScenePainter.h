// Walks the scene's layers and has every shown Graphic draw itself, faded, clipped and pressed as its ancestors ask.
// It needs no display.
#pragma once

#include "engine/render/DrawList.h"

namespace vorak {

class Node;

class ScenePainter final : private Painter {
public:
    // Valid until the next call.
    const DrawList& PaintScene();
    // Whether the last scene painted left out what an opaque picture over the whole window hid.
    bool Covers() const { return covers_; }

private:
    // What a node passes on to its children.
    struct Inherited {
        Transform canvasToPixels;
        Rect clip;
        Color tint;
        bool grey = false;
    };

    void PaintLayers();
    void PaintLayer(const Node& layer);
    void PaintNode(const Node& node, const Inherited& inherited);
    void PaintContent(const Node& node, const Inherited& inherited);
    void Polygon(Texture* texture, std::span<const Corner> corners, const Paint& paint) override;
    Rect Inked(std::span<const Corner> corners, float clearEdge) const;

    DrawList list_;
    bool covers_ = false;
    Color tint_;
    bool grey_ = false;
};

}  // namespace vorak
