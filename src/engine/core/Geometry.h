// Points, rectangles and transforms. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include "platform/Color.h"

namespace vorak {

// Serves for points, offsets, sizes and scales alike.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    // Component by component, not a dot product: {2, 3} * {4, 5} is {8, 15}.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
    // Nothing checks for an f of 0.
    constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    // Axis 0 is x and axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Enough for comparing distances, as it spares the root: {3, 4} gives 25, where Length gives
    // 5.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Turned anticlockwise.
    Vec2 Rotated(float degrees) const;
};

// t is not clamped: Lerp(10.f, 20.f, 1.5f) gives 25.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// min is the lower left corner, as y points up. Nothing enforces that min lies below max; IsEmpty
// tells.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    // All four edges count as inside, so a rectangle with min equal to max still contains that one
    // point, although IsEmpty is true for it.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Rectangles that lie apart give a max below min: x from 0 to 1 and x from 2 to 3 meet in 2 to
    // 1. Test the result with IsEmpty before using its size.
    constexpr Rect Intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    // Empty rectangles are not skipped: joining a default Rect to one from {5, 5} to {6, 6} gives
    // {0, 0} to {6, 6}.
    constexpr Rect Union(const Rect& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Brace initialisation takes the sides in this order, clockwise from the left.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// An affine map: p goes to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    // The defaults leave each point where it is.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform Make(Vec2 position, float degrees, Vec2 scale);
    constexpr Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // The smallest upright rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions and get no shift; only the inner origin goes through
        // Apply. Order matters: a shift by {10, 0} times a scale of 2 takes {1, 0} to {12, 0}, the
        // reverse product to {22, 0}.
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }
    // None when a scale of 0 has flattened the map.
    std::optional<Transform> Inverse() const;
};

}  // namespace vorak
