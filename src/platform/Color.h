// Straight (not premultiplied) colour, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorak {

// Holds a colour as four floats, opaque white by default, whose operators treat alpha like the
// other channels and clamp nothing, so that a sum can pass 1 and scaling by 0.5 halves the opacity
// too.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Bits above the lowest 24 are ignored, and alpha keeps its default of 1.
    static constexpr Color Rgb(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255};
    }
    // "#rgb", "#rrggbb", "#rrggbbaa" or a common colour name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    // Compares the floats exactly, so a computed colour may differ from a named one.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace vorak
