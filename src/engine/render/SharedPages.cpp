#include "engine/render/SharedPages.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Time.h"

namespace vorak {
namespace {

// A picture not drawn for this long is let go, and so is its page.
constexpr double kStaleSeconds = 10;
// Each picture's outer pixels are repeated once around it.
constexpr int kBorder = 1;
// Pictures wait for a page until none has joined them for this many frames, so that what a scene shows together, as it
// comes in over its first moments, goes on one page.
constexpr std::uint64_t kSettlingFrames = 30;
// Larger pictures, such as backgrounds, keep their own textures: on a page they would be held for as long as any
// picture beside them is drawn, and a page that let them go would be laid out anew.
constexpr Vec2 kLargestPicture{2048, 1024};
// What every renderer takes, for when there is none yet.
constexpr int kLargestSide = 4096;
// The widths tried for a page go up by this many pixels.
constexpr int kWidthStep = 8;

int Pixels(float length, float share) {
    return std::max(1, static_cast<int>(std::lround(length * share)));
}

// How the pictures of a page are kept: at which share of their baked size, and with mipmaps down to how many halvings.
struct Keeping {
    float share = 1;
    int deepest = 0;
    auto operator<=>(const Keeping&) const = default;
    // Places start on multiples of this, so that a picture's mipmaps average only its own pixels and its margin.
    int Alignment() const { return 1 << deepest; }
    int Margin() const { return std::max(kBorder, Alignment()); }
    int Room(float length) const {
        const int room = Pixels(length, share) + 2 * Margin();
        return (room + Alignment() - 1) / Alignment() * Alignment();
    }
};

struct Page {
    std::unique_ptr<Texture> texture;
    double lastUse = 0;
    std::uint64_t lastFrame = 0;
};

struct Entry {
    SharedPages::Place place;
    Page* page = nullptr;
    // How the page holds it.
    Keeping keeping;
    // Drawn from its own texture until it is forgotten.
    bool apart = false;
    // Whether it waits for a page.
    bool waits = false;
    double lastUse = 0;
    std::uint64_t lastFrame = 0;
};

struct State {
    std::unordered_map<Texture*, Entry> entries;
    std::list<Page> pages;
    std::uint64_t frame = 0;
    // When a picture last came to wait for a page.
    std::uint64_t lastArrival = 0;
    double now = 0;
    bool sceneChanged = false;
};

State& TheState() {
    static State state;
    return state;
}

struct Layout {
    std::vector<Texture::Piece> pieces;
    int width = 0;
    int height = 0;
};

// Shelves, tallest pictures first, at `width`; the pictures are sorted so.
Layout Shelves(const std::vector<Texture*>& pictures, Keeping keeping, int width) {
    Layout layout{.width = 0};
    int x = 0, top = 0, shelf = 0;
    for (const Texture* picture : pictures) {
        const int w = keeping.Room(picture->Size().x);
        const int h = keeping.Room(picture->Size().y);
        if (x > 0 && x + w > width) {
            top += shelf;
            x = shelf = 0;
        }
        layout.pieces.push_back({picture->File(), keeping.share, x + keeping.Margin(), top + keeping.Margin()});
        x += w;
        shelf = std::max(shelf, h);
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, top + shelf);
    }
    return layout;
}

// The smallest page that holds the pictures; none when none is small enough for the renderer.
std::optional<Layout> Pack(std::vector<Texture*>& pictures, Keeping keeping) {
    std::ranges::sort(pictures, [](const Texture* a, const Texture* b) {
        return std::tuple(-a->Size().y, -a->Size().x, a->File()) < std::tuple(-b->Size().y, -b->Size().x, b->File());
    });
    int widest = 0, total = 0;
    for (const Texture* picture : pictures) {
        const int w = keeping.Room(picture->Size().x);
        widest = std::max(widest, w);
        total += w;
    }
    const int largest = Texture::LargestSide() > 0 ? Texture::LargestSide() : kLargestSide;
    std::optional<Layout> best;
    for (int width = widest; width <= std::min(total, largest) + kWidthStep - 1; width += kWidthStep) {
        Layout layout = Shelves(pictures, keeping, width);
        if (layout.width > largest || layout.height > largest) continue;
        const auto area = [](const Layout& l) { return std::int64_t{l.width} * l.height; };
        const auto side = [](const Layout& l) { return std::max(l.width, l.height); };
        if (!best || std::tuple(area(layout), side(layout)) < std::tuple(area(*best), side(*best))) {
            best = std::move(layout);
        }
    }
    return best;
}

void MakePage(State& state, std::vector<Texture*> pictures, Keeping keeping) {
    const float share = keeping.share;
    std::optional<Layout> layout = Pack(pictures, keeping);
    if (!layout) return;
    Page& page = state.pages.emplace_back();
    const Vec2 size{static_cast<float>(layout->width), static_cast<float>(layout->height)};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Texture::Piece& piece = layout->pieces[i];
        Entry& entry = state.entries[pictures[i]];
        entry.page = &page;
        entry.keeping = keeping;
        entry.place.offset = {static_cast<float>(piece.x) / size.x, static_cast<float>(piece.y) / size.y};
        entry.place.scale = {static_cast<float>(Pixels(pictures[i]->Size().x, share)) / size.x,
                             static_cast<float>(Pixels(pictures[i]->Size().y, share)) / size.y};
        // Its own pixels are no longer drawn.
        pictures[i]->Release();
    }
    page.texture = std::make_unique<Texture>(std::move(layout->pieces), layout->width, layout->height, keeping.deepest);
    page.lastUse = state.now;
    page.lastFrame = state.frame;
    for (Texture* picture : pictures) state.entries[picture].place.page = page.texture.get();
}

}  // namespace

void SharedPages::BeginFrame() {
    State& state = TheState();
    ++state.frame;
    state.now = Time::RealNow();
}

const SharedPages::Place* SharedPages::Find(Texture& picture) {
    if (picture.Size().x > kLargestPicture.x || picture.Size().y > kLargestPicture.y) return nullptr;
    State& state = TheState();
    Entry& entry = state.entries[&picture];
    entry.lastUse = state.now;
    entry.lastFrame = state.frame;
    if (!entry.page) return nullptr;
    const Keeping& keeping = entry.keeping;
    if (picture.NeedsMorePixels(keeping.share) || (keeping.deepest == 0 && picture.NeedsMipmaps(keeping.share))) {
        entry.page = nullptr;
        entry.place.page = nullptr;
        entry.apart = true;
        return nullptr;
    }
    entry.page->lastUse = state.now;
    entry.page->lastFrame = state.frame;
    return &entry.place;
}

bool SharedPages::Settle() {
    State& state = TheState();
    const bool sceneChanged = std::exchange(state.sceneChanged, false);
    const auto gone = [&](double lastUse, std::uint64_t lastFrame) {
        return (sceneChanged && lastFrame != state.frame) || state.now - lastUse > kStaleSeconds;
    };
    // A page goes, too, once one of its pictures would have let its own texture go, and the others wait for a new one.
    const bool dropped = std::erase_if(state.pages, [&](const Page& page) {
                             const bool stale = std::ranges::any_of(state.entries, [&](const auto& item) {
                                 return item.second.page == &page && state.now - item.second.lastUse > kStaleSeconds;
                             });
                             if (!stale && !gone(page.lastUse, page.lastFrame)) return false;
                             for (auto& [picture, entry] : state.entries) {
                                 if (entry.page == &page)
                                     entry = {.lastUse = entry.lastUse, .lastFrame = entry.lastFrame};
                             }
                             return true;
                         }) > 0;
    std::erase_if(state.entries, [&](const auto& item) {
        return !item.second.page && gone(item.second.lastUse, item.second.lastFrame);
    });

    for (auto& [picture, entry] : state.entries) {
        entry.waits &= state.frame - entry.lastFrame < kSettlingFrames;
        if (entry.page || entry.apart || entry.waits || entry.lastFrame != state.frame) continue;
        entry.waits = true;
        state.lastArrival = state.frame;
    }
    if (state.frame - state.lastArrival < kSettlingFrames) return dropped;

    // By the share at which they are kept, so that each looks as it does from its own texture.
    std::map<Keeping, std::vector<Texture*>> waiting;
    for (auto& [picture, entry] : state.entries) {
        if (!entry.waits) continue;
        entry.waits = false;
        const float share = picture->ShareToKeep();
        if (picture->NeedsMorePixels(share)) continue;
        const bool mipmapped = picture->HasMipmaps() || picture->NeedsMipmaps(share);
        waiting[{share, mipmapped ? Texture::DeepestMipmapAt(share) : 0}].push_back(picture);
    }
    bool made = dropped;
    for (auto& [keeping, pictures] : waiting) {
        // One picture alone would save no call.
        if (pictures.size() < 2) continue;
        MakePage(state, std::move(pictures), keeping);
        made = true;
    }
    return made;
}

void SharedPages::SceneChanged() {
    TheState().sceneChanged = true;
}

}  // namespace vorak
