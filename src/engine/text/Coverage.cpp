#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace vorak {
namespace {

// In pixels, how far a curve's straight pieces may stray from it.
constexpr float kCurveTolerance = 0.1f;
constexpr int kMostPieces = 64;
constexpr float kOpaque = 255;
// Adding it and taking it away again leaves a level without its fraction, rounded to the nearest and halves to even,
// as the processor rounds.
constexpr float kRounding = 0x1.8p23f;

// Positions along a row lie within the mask, give or take a rounding, so truncating takes them down, and neither needs
// a call into the maths library.
float Floor(float position) {
    return static_cast<float>(static_cast<int>(position));
}

int Ceil(float position) {
    const int whole = static_cast<int>(position);
    return static_cast<float>(whole) < position ? whole + 1 : whole;
}

}  // namespace

Coverage::Coverage(int width, int height)
    : width_(width), height_(height), steps_(static_cast<std::size_t>((width + 2) * height)) {}

void Coverage::MoveTo(Vec2 to) {
    Close();
    start_ = pen_ = to;
}

void Coverage::LineTo(Vec2 to) {
    Edge(pen_, to);
    pen_ = to;
}

// Straight pieces of even steps along the curve, as many as its bend needs.
void Coverage::CurveTo(Vec2 first, Vec2 second, Vec2 to) {
    const Vec2 from = pen_;
    const float bend = std::max((from - first * 2 + second).Length(), (first - second * 2 + to).Length());
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kCurveTolerance))), 1, kMostPieces);
    for (int piece = 1; piece < pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        const float u = 1 - t;
        LineTo(from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t));
    }
    LineTo(to);
}

void Coverage::Close() {
    LineTo(start_);
}

// Each row the edge crosses gains, at every pixel, the part of that pixel's height it spans, weighted by how much of
// the pixel lies to the right of the edge; the rest spills into the next pixel, so that the sum along the row is exact.
void Coverage::Edge(Vec2 from, Vec2 to) {
    if (from.y == to.y) return;
    float direction = 1;
    if (from.y > to.y) {
        std::swap(from, to);
        direction = -1;
    }
    const float side = static_cast<float>(width_);
    from.x = std::clamp(from.x, 0.f, side);
    to.x = std::clamp(to.x, 0.f, side);
    const float slope = (to.x - from.x) / (to.y - from.y);
    const int first = std::max(0, static_cast<int>(std::floor(from.y)));
    const int last = std::min(height_, static_cast<int>(std::ceil(to.y)));
    const std::ptrdiff_t pitch = width_ + 2;
    if (slope == 0) {
        // Upright, as the stems of most letters are: the same two pixels of each row, split the same way.
        const float leftFloor = Floor(from.x);
        const int leftPixel = static_cast<int>(leftFloor);
        const float middle = (from.x + from.x) / 2 - leftFloor;
        float* row = steps_.data() + first * pitch + leftPixel;
        for (int y = first; y < last; ++y, row += pitch) {
            const float top = std::max(static_cast<float>(y), from.y);
            const float bottom = std::min(static_cast<float>(y + 1), to.y);
            const float share = (bottom - top) * direction;
            row[0] += share * (1 - middle);
            row[1] += share * middle;
        }
        return;
    }
    for (int y = first; y < last; ++y) {
        const float top = std::max(static_cast<float>(y), from.y);
        const float bottom = std::min(static_cast<float>(y + 1), to.y);
        const float height = bottom - top;
        const float enter = from.x + (top - from.y) * slope;
        const float leave = from.x + (bottom - from.y) * slope;
        const float share = height * direction;
        float* row = steps_.data() + y * pitch;
        const auto [left, right] = std::minmax(enter, leave);
        const float leftFloor = Floor(left);
        const int leftPixel = static_cast<int>(leftFloor);
        const int rightPixel = Ceil(right);
        if (rightPixel <= leftPixel + 1) {
            const float middle = (enter + leave) / 2 - leftFloor;
            row[leftPixel] += share * (1 - middle);
            row[leftPixel + 1] += share * middle;
            continue;
        }
        const float perPixel = 1 / (right - left);
        const float leftPart = left - leftFloor;
        const float firstArea = perPixel * (1 - leftPart) * (1 - leftPart) / 2;
        const float rightPart = right - static_cast<float>(rightPixel) + 1;
        const float lastArea = perPixel * rightPart * rightPart / 2;
        row[leftPixel] += share * firstArea;
        if (rightPixel == leftPixel + 2) {
            row[leftPixel + 1] += share * (1 - firstArea - lastArea);
        } else {
            const float secondArea = perPixel * (1.5f - leftPart);
            row[leftPixel + 1] += share * (secondArea - firstArea);
            for (int x = leftPixel + 2; x < rightPixel - 1; ++x) row[x] += share * perPixel;
            const float beforeLast = secondArea + static_cast<float>(rightPixel - leftPixel - 3) * perPixel;
            row[rightPixel - 1] += share * (1 - beforeLast - lastArea);
        }
        row[rightPixel] += share * lastArea;
    }
}

void Coverage::Write(std::uint8_t* opacity, int stride) {
    Close();
    // Apart from the members, which the bytes written might otherwise overwrite as far as the compiler knows.
    const int width = width_;
    const std::ptrdiff_t pitch = width + 2;
    std::vector<float> sums(static_cast<std::size_t>(width));
    for (std::ptrdiff_t y = 0; y < height_; ++y) {
        const float* row = steps_.data() + y * pitch;
        float sum = 0;
        for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] = sum += row[x];
        // Apart from the sums, so that the compiler takes many pixels at once.
        const float* __restrict from = sums.data();
        std::uint8_t* __restrict to = opacity + y * stride;
        for (int x = 0; x < width; ++x) {
            const float level = std::min(std::abs(from[x]), 1.f) * kOpaque;
            to[x] = static_cast<std::uint8_t>(static_cast<int>(level + kRounding - kRounding));
        }
    }
}

}  // namespace vorak
