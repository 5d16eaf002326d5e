// The shared pages that hold the labels' pixels, as white shapes that take their colour when they are drawn. When the
// pages are full the stalest is dropped, and whoever had a slot there stores its shape again.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace vorak {

class LabelAtlas {
    struct Page;

public:
    static constexpr int kLargestSide = 4096;

    class Slot {
    public:
        // Keeps the page for this frame. Null when it was dropped.
        Texture* Use() const;

        Rect uv;

    private:
        friend class LabelAtlas;

        std::weak_ptr<Page> page_;
    };

    // The shape's outermost pixels must be clear.
    static Slot Store(int width, int height, const std::uint8_t* opacity, int stride);
    static void BeginFrame();
    static void Clear();

private:
    static std::shared_ptr<Page> AddPage(int width, int height);

    static std::vector<std::shared_ptr<Page>> pages_;
};

}  // namespace vorak
