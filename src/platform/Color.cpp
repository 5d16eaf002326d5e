/*
 * Reads a colour from text, as a lower-case name from a fixed table or as hexadecimal digits after
 * a #, whose count picks the layout; whatever fits neither gives nothing.
 */
#include "platform/Color.h"

#include <charconv>
#include <map>

namespace vorak {

std::optional<Color> Color::Parse(std::string_view text) {
    static const std::map<std::string_view, Color> kNamed = {
        {"white", White()},        {"black", Black()},      {"clear", Clear()},        {"red", Rgb(0xff0000)},
        {"green", Rgb(0x00ff00)},  {"blue", Rgb(0x0000ff)}, {"yellow", Rgb(0xffff00)}, {"orange", Rgb(0xffa500)},
        {"purple", Rgb(0xa020f0)}, {"grey", Rgb(0x808080)}, {"cyan", Rgb(0x00ffff)},
    };
    if (!text.starts_with('#')) {
        const auto named = kNamed.find(text);
        return named == kNamed.end() ? std::nullopt : std::optional(named->second);
    }

    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Digits must fill the whole text: 12g stops at the g, and a # alone has none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Each digit is doubled: 1af becomes 0x11aaff.
        case 3: return Rgb((value >> 8) * 0x110000 + (value >> 4 & 15) * 0x1100 + (value & 15) * 0x11);
        case 6: return Rgb(value);
        // The last byte is alpha, so 80 gives 128 / 255.
        case 8: return Rgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
        default: return std::nullopt;
    }
}

}  // namespace vorak
