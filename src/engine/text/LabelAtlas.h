// The shared pages that hold the labels' pixels, as white shapes that take their colour when they are drawn. A slot's
// room is used again once the slot goes, so that labels that change often stay on one page. When the pages are full the
// stalest is dropped, and whoever had a slot there stores its shape again.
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
        Slot() = default;
        ~Slot();
        Slot(Slot&& other) noexcept { *this = std::move(other); }
        Slot& operator=(Slot&& other) noexcept;

        // Keeps the page for this frame. Null when it was dropped.
        Texture* Use() const;

        Rect uv;

    private:
        friend class LabelAtlas;

        void Release();

        std::weak_ptr<Page> page_;
        // In the page's pixels, with the height of its shelf.
        int x_ = 0;
        int y_ = 0;
        int width_ = 0;
        int height_ = 0;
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
