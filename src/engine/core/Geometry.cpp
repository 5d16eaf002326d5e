#include "engine/core/Geometry.h"

#include <charconv>
#include <map>

namespace vorak {

Vec2 Vec2::Rotated(float degrees) const { return Transform::Make({}, degrees, {1, 1}).Apply(*this); }

Transform Transform::Make(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    static const std::map<std::string_view, Color> kNamed = {
        {"white", White()},      {"black", Black()},        {"clear", Clear()},        {"red", Rgb(0xff0000)},
        {"green", Rgb(0x00ff00)}, {"blue", Rgb(0x0000ff)},  {"yellow", Rgb(0xffff00)}, {"orange", Rgb(0xffa500)},
        {"purple", Rgb(0xa020f0)}, {"grey", Rgb(0x808080)}, {"cyan", Rgb(0x00ffff)},
    };
    if (!text.starts_with('#')) {
        const auto named = kNamed.find(text);
        return named == kNamed.end() ? std::nullopt : std::optional(named->second);
    }

    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        case 3: return Rgb((value >> 8) * 0x110000 + (value >> 4 & 15) * 0x1100 + (value & 15) * 0x11);
        case 6: return Rgb(value);
        case 8: return Rgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
        default: return std::nullopt;
    }
}

}  // namespace vorak
