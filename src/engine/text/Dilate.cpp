#include "engine/text/Dilate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace vorak {
namespace {

constexpr int kOpaque = 255;
constexpr int kLevels = kOpaque + 1;
// Rows of a stamp are a multiple of this long, so that the compiler can take each in whole vectors of bytes.
constexpr int kLanes = 16;

// What a pixel of each opacity leaves around itself: its opacity plus what is left of the radius on the way there, cut
// to what a byte holds. A stamp is worked out the first time a pixel of its opacity needs it.
class Stamps {
public:
    Stamps(float radius, int reach)
        : rows_(2 * reach + 1),
          columns_((rows_ + kLanes - 1) / kLanes * kLanes),
          reach_(reach),
          gains_(static_cast<std::size_t>(rows_ * columns_)),
          losses_(gains_.size()),
          stamps_(new std::uint8_t[static_cast<std::size_t>(kLevels * rows_ * columns_)]) {
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x) {
                const float left = radius - static_cast<float>(std::hypot(x - reach, y - reach));
                const int change = static_cast<int>(std::clamp(left, -1.f, 1.f) * kOpaque);
                const std::size_t at =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
                gains_[at] = static_cast<std::uint8_t>(std::max(change, 0));
                losses_[at] = static_cast<std::uint8_t>(std::max(-change, 0));
            }
        }
    }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }

    const std::uint8_t* Of(std::uint8_t opacity) {
        std::uint8_t* stamp = stamps_.get() + static_cast<std::ptrdiff_t>(opacity) * rows_ * columns_;
        if (!isReady_[opacity]) {
            isReady_[opacity] = true;
            const std::uint8_t* __restrict gains = gains_.data();
            const std::uint8_t* __restrict losses = losses_.data();
            std::uint8_t* __restrict to = stamp;
            // Both cut to what a byte holds, which the compiler takes as one instruction each.
            for (int at = 0; at < rows_ * columns_; ++at) {
                const std::uint8_t gained = static_cast<std::uint8_t>(opacity + gains[at]);
                const std::uint8_t most = gained < opacity ? kOpaque : gained;
                const std::uint8_t lost = static_cast<std::uint8_t>(most - losses[at]);
                to[at] = lost > most ? 0 : lost;
            }
        }
        return stamp;
    }

    // Of the stamp's middle column in each row, which is what a row of like pixels leaves between its ends.
    std::uint8_t Middle(const std::uint8_t* stamp, int row) const { return stamp[row * columns_ + reach_]; }

private:
    int rows_;
    int columns_;
    int reach_;
    // What the radius adds and takes away, in each pixel of a stamp.
    std::vector<std::uint8_t> gains_;
    std::vector<std::uint8_t> losses_;
    std::unique_ptr<std::uint8_t[]> stamps_;
    std::array<bool, kLevels> isReady_{};
};

// Each row of the stamp over the mask, where it is more opaque.
template <int kColumns>
void PutRows(const std::uint8_t* __restrict stamp, int rows, std::uint8_t* __restrict to, std::ptrdiff_t pitch,
             int stampPitch = kColumns) {
    for (int row = 0; row < rows; ++row, stamp += stampPitch, to += pitch) {
        for (int lane = 0; lane < kColumns; ++lane) to[lane] = std::max(to[lane], stamp[lane]);
    }
}

}  // namespace

// A pixel's opacity says how far the shape reaches into it. So a pixel on the shape's edge gives each one around it its
// own opacity plus what is left of the radius on the way there. Pixels within the shape, opaque like their four
// neighbours, give nothing that a neighbour on the edge does not. Since what a pixel gives falls with the distance
// along a row, a run of like pixels on a row gives what its two ends give, and between them what each gives straight
// above and below itself.
void Dilate(std::uint8_t* opacity, int width, int height, int stride, float radius) {
    if (width <= 0 || height <= 0) return;
    const int reach = static_cast<int>(std::ceil(radius));
    Stamps stamps(radius, reach);
    const int rows = stamps.Rows();
    const int columns = stamps.Columns();

    // Starts as the shape itself, with room for a whole stamp around it.
    const std::ptrdiff_t pitch = width + columns;
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(pitch * (height + rows)));
    for (std::ptrdiff_t y = 0; y < height; ++y)
        std::memcpy(grown.data() + (y + reach) * pitch + reach, opacity + y * stride, static_cast<std::size_t>(width));

    // The stamp's rows from `first` to before `last`.
    const auto put = [&](const std::uint8_t* stamp, std::ptrdiff_t x, std::ptrdiff_t y, int first, int last) {
        std::uint8_t* to = grown.data() + (y + first) * pitch + x;
        stamp += first * columns;
        if (columns == kLanes) {
            PutRows<kLanes>(stamp, last - first, to, pitch);
        } else {
            for (int lane = 0; lane < columns; lane += kLanes)
                PutRows<kLanes>(stamp + lane, last - first, to + lane, pitch, columns);
        }
    };
    // For each pixel of a row: whether it gives anything, and whether its neighbours above and below are at least as
    // opaque, in which case they give more than it does on their side.
    enum : std::uint8_t { kGives = 1, kOutdoneAbove = 2, kOutdoneBelow = 4 };
    std::vector<std::uint8_t> kinds(static_cast<std::size_t>(width) + 8);
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width));
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        const std::uint8_t* __restrict line = opacity + y * stride;
        const std::uint8_t* __restrict above = y > 0 ? line - stride : clear.data();
        const std::uint8_t* __restrict below = y + 1 < height ? line + stride : clear.data();
        std::uint8_t* __restrict kind = kinds.data();
        for (std::ptrdiff_t x = 1; x + 1 < width; ++x) {
            const std::uint8_t own = line[x];
            const bool isInner = (line[x - 1] & line[x + 1] & above[x] & below[x] & own) == kOpaque;
            kind[x] =
                static_cast<std::uint8_t>((own != 0 && !isInner ? kGives : 0) | (above[x] >= own ? kOutdoneAbove : 0) |
                                          (below[x] >= own ? kOutdoneBelow : 0));
        }
        // The pixels at the mask's sides are never within the shape, and outside it is clear.
        for (const std::ptrdiff_t x : {std::ptrdiff_t{0}, std::ptrdiff_t{width - 1}}) {
            kind[x] =
                static_cast<std::uint8_t>((line[x] != 0 ? kGives : 0) | (above[x] >= line[x] ? kOutdoneAbove : 0) |
                                          (below[x] >= line[x] ? kOutdoneBelow : 0));
        }

        for (std::ptrdiff_t x = 0; x < width; ++x) {
            // Most of a mask gives nothing.
            std::uint64_t eight = 0;
            if (std::memcpy(&eight, kind + x, sizeof eight), (eight & 0x0101010101010101) == 0) {
                x += 7;
                continue;
            }
            if ((kind[x] & kGives) == 0) continue;
            const std::uint8_t own = line[x];
            std::uint8_t outdone = kind[x];
            std::ptrdiff_t end = x + 1;
            for (; end < width && line[end] == own && (kind[end] & kGives) != 0; ++end) outdone &= kind[end];
            const int first = (outdone & kOutdoneAbove) != 0 ? reach : 0;
            const int last = (outdone & kOutdoneBelow) != 0 ? reach + 1 : rows;
            const std::uint8_t* stamp = stamps.Of(own);
            // In the grown mask, the stamp's corner lies where the pixel does in the shape.
            put(stamp, x, y, first, last);
            if (end - x > 1) {
                put(stamp, end - 1, y, first, last);
                for (int row = first; row < last; ++row) {
                    const std::uint8_t middle = stamps.Middle(stamp, row);
                    std::uint8_t* __restrict to = grown.data() + (y + row) * pitch + x + reach;
                    for (std::ptrdiff_t at = 0; at < end - x; ++at) to[at] = std::max(to[at], middle);
                }
            }
            x = end - 1;
        }
    }

    for (std::ptrdiff_t y = 0; y < height; ++y)
        std::memcpy(opacity + y * stride, grown.data() + (y + reach) * pitch + reach, static_cast<std::size_t>(width));
}

}  // namespace vorak
