#include "engine/text/LabelAtlas.h"

namespace vorak {
namespace {

// The first page holds the labels of the busiest battle in a window of the canvas's size, so that its frames draw from
// one label page; pages after it are square.
constexpr int kFirstPageWidth = 2048;
constexpr int kFirstPageHeight = 1024;
constexpr int kPageSide = 2048;
constexpr std::size_t kUsualPages = 3;
// Shelves come in steps of this height, so that labels of about one size share them.
constexpr int kShelfStep = 8;

std::uint64_t frame = 0;

}  // namespace

struct LabelAtlas::Page {
    struct Place {
        int x = 0;
        int y = 0;
    };

    Page(int pageWidth, int pageHeight) : texture(pageWidth, pageHeight), width(pageWidth), height(pageHeight) {}

    struct Span {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    int ShelfHeight(int high) const {
        return std::min((high + kShelfStep - 1) / kShelfStep * kShelfStep, std::max(high, height));
    }

    std::optional<Place> Allocate(int wide, int high) {
        // A page whose labels have all gone starts afresh, so that the next screen's labels of other sizes fit on it
        // too.
        if (slots == 0) {
            filled = 0;
            openShelves.clear();
            freeSpans.clear();
        }
        high = ShelfHeight(high);
        std::vector<Span>& spans = freeSpans[high];
        if (const auto span = std::ranges::find_if(spans, [&](const Span& free) { return free.width >= wide; });
            span != spans.end()) {
            const Place place{span->x, span->y};
            span->x += wide;
            span->width -= wide;
            if (span->width == 0) spans.erase(span);
            return place;
        }
        auto shelf = openShelves.find(high);
        if (shelf == openShelves.end() || shelf->second.x + wide > width) {
            if (wide > width || filled + high > height) return std::nullopt;
            shelf = openShelves.insert_or_assign(high, Place{0, filled}).first;
            filled += high;
        }
        const Place place = shelf->second;
        shelf->second.x += wide;
        return place;
    }

    // Clears the room, so that a smaller shape stored there later has no old pixels beside it, and joins it to its free
    // neighbours on the shelf.
    void Free(int x, int y, int wide, int high) {
        --slots;
        texture.WriteMask(x, y, wide, high, nullptr, 0);
        std::vector<Span>& spans = freeSpans[high];
        const auto before = std::ranges::find_if(spans, [&](const Span& s) { return s.y == y && s.x + s.width == x; });
        if (before != spans.end()) {
            x = before->x;
            wide += before->width;
            spans.erase(before);
        }
        const auto after = std::ranges::find_if(spans, [&](const Span& s) { return s.y == y && s.x == x + wide; });
        if (after != spans.end()) {
            wide += after->width;
            spans.erase(after);
        }
        spans.push_back({x, y, wide});
    }

    Texture texture;
    int width;
    int height;
    int filled = 0;
    // Of the slots that hold room on the page.
    int slots = 0;
    // The next free place, by shelf height.
    std::map<int, Place> openShelves;
    // Room that slots gave back, by shelf height.
    std::map<int, std::vector<Span>> freeSpans;
    std::uint64_t lastUse = frame;
};

std::vector<std::shared_ptr<LabelAtlas::Page>> LabelAtlas::pages_;

LabelAtlas::Slot::~Slot() {
    Release();
}

LabelAtlas::Slot& LabelAtlas::Slot::operator=(Slot&& other) noexcept {
    if (this != &other) {
        Release();
        page_ = std::exchange(other.page_, {});
        uv = other.uv;
        x_ = other.x_;
        y_ = other.y_;
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

void LabelAtlas::Slot::Release() {
    if (const auto page = std::exchange(page_, {}).lock()) page->Free(x_, y_, width_, height_);
}

Texture* LabelAtlas::Slot::Use() const {
    const auto page = page_.lock();
    if (!page) return nullptr;
    page->lastUse = frame;
    return &page->texture;
}

LabelAtlas::Slot LabelAtlas::Store(int width, int height, const std::uint8_t* opacity, int stride) {
    // Only the newest page is filled, so that the older ones fall out of use.
    auto page = pages_.empty() ? nullptr : pages_.back();
    auto place = page ? page->Allocate(width, height) : std::nullopt;
    if (!place) {
        const bool first = pages_.empty();
        page = AddPage(std::max(width, first ? kFirstPageWidth : kPageSide),
                       std::max(height, first ? kFirstPageHeight : kPageSide));
        place = page->Allocate(width, height);
    }
    page->texture.WriteMask(place->x, place->y, width, height, opacity, stride);
    ++page->slots;

    const auto uv = [&](int x, int y) {
        return Vec2{static_cast<float>(place->x + x) / static_cast<float>(page->width),
                    static_cast<float>(place->y + y) / static_cast<float>(page->height)};
    };
    Slot slot;
    slot.uv = {uv(0, height), uv(width, 0)};
    slot.page_ = page;
    slot.x_ = place->x;
    slot.y_ = place->y;
    slot.width_ = width;
    slot.height_ = page->ShelfHeight(height);
    return slot;
}

std::shared_ptr<LabelAtlas::Page> LabelAtlas::AddPage(int width, int height) {
    while (pages_.size() >= kUsualPages) {
        const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUse);
        if ((*stalest)->lastUse == frame) break;
        pages_.erase(stalest);
    }
    return pages_.emplace_back(std::make_shared<Page>(width, height));
}

void LabelAtlas::BeginFrame() {
    ++frame;
}

void LabelAtlas::Clear() {
    pages_.clear();
}

}  // namespace vorak
