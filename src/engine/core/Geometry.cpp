/*
 * Builds, applies and inverts the affine maps; Vec2::Rotated is such a map with no shift and a
 * scale of 1.
 */
#include "engine/core/Geometry.h"

namespace vorak {

Vec2 Vec2::Rotated(float degrees) const {
    return Transform::Make({}, degrees, {1, 1}).Apply(*this);
}

Transform Transform::Make(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    // Absolute values give the farthest corner on each axis: a square of side 2 turned by 45
    // degrees reaches about 1.41 from its centre.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Has to come before the divisions below.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's origin is still 0 here, so Apply undoes only the axes.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

}  // namespace vorak
