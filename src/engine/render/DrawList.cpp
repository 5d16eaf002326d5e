/*
 * Sorts each shape into a batch of its material and appends its triangles there. Reset starts a
 * frame, after which each Add asks ChooseBatch for an index. The grid gives a quick, cautious
 * bound on how early a shape may be drawn, and the stored bounds settle cases where that bound
 * alone would cost a new batch.
 */
#include "engine/render/DrawList.h"

#include <cmath>

namespace vorak {
namespace {

// NaN fails the comparison and becomes 0; 0.5 becomes 128.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.f) * 255)) : 0;
}

}  // namespace

void DrawList::Reset(Vec2 windowSize) {
    count_ = 0;
    topBatch_ = {};
    cellsPerPixel_ = {kColumns / windowSize.x, kRows / windowSize.y};
}

void DrawList::Add(const Material& material, std::span<const Corner> corners, const Rect& bounds, Color color) {
    Batch& batch = batches_[ChooseBatch(material, bounds)];
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const int first = static_cast<int>(batch.vertices.size());
    for (const Corner& corner : corners) batch.vertices.push_back({corner.position, bytes, corner.uv});
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (int i = 2; i < std::ssize(corners); ++i) {
        for (const int index : {0, i - 1, i}) batch.indices.push_back(first + index);
    }
}

std::size_t DrawList::ChooseBatch(const Material& material, const Rect& bounds) {
    // Clamped before it becomes an int, so that a shape far off screen, or one of a broken transform, is no fault.
    const auto cell = [](float at, int count) {
        return at > 0 ? static_cast<int>(std::min(at, static_cast<float>(count - 1))) : 0;
    };
    const Vec2 from = bounds.min * cellsPerPixel_, to = bounds.max * cellsPerPixel_;
    const int left = cell(from.x, kColumns), right = cell(to.x, kColumns);
    const int top = cell(from.y, kRows), bottom = cell(to.y, kRows);

    std::int16_t lowest = 0;
    for (int row = top; row <= bottom; ++row) {
        const std::int16_t* cells = topBatch_[row].data();
        for (int column = left; column <= right; ++column) lowest = std::max(lowest, cells[column]);
    }
    // No batch above this one touches the shape's cells, so joining it or a later one keeps the
    // order.
    auto chosen = static_cast<std::size_t>(lowest);
    while (chosen < count_ && batches_[chosen].material != material) ++chosen;
    if (chosen == count_) chosen = EarlierBatch(material, bounds, static_cast<std::size_t>(lowest));
    if (chosen == count_) {
        // Grows only when no batch is left over from an earlier frame.
        if (count_++ == batches_.size()) batches_.emplace_back();
        batches_[chosen].material = material;
        batches_[chosen].vertices.clear();
        batches_[chosen].indices.clear();
        if (chosen == areas_.size()) areas_.emplace_back();
        areas_[chosen].clear();
    }
    for (int row = top; row <= bottom; ++row) {
        std::int16_t* cells = topBatch_[row].data();
        for (int column = left; column <= right; ++column) {
            // EarlierBatch may choose an index below the cell's. The mark must not fall then, or
            // later shapes could slip under what is already there.
            cells[column] = std::max(cells[column], static_cast<std::int16_t>(chosen));
        }
    }
    areas_[chosen].push_back(bounds);
    return chosen;
}

std::size_t DrawList::EarlierBatch(const Material& material, const Rect& bounds, std::size_t lowest) const {
    int budget = kMostAreasTested;
    // Joining a batch draws the shape before all later ones, so each batch passed on the way down
    // must be free of overlap.
    for (std::size_t batch = std::min(lowest + 1, count_); batch-- > 0;) {
        if (batches_[batch].material == material) return batch;
        for (const Rect& area : areas_[batch]) {
            if (--budget < 0 || !area.Intersection(bounds).IsEmpty()) return count_;
        }
    }
    return count_;
}

}  // namespace vorak
