// A tagged text, taken apart. Tags are <color=#rrggbb>, <size=N>, <size=N%> (each with its closing tag),
// <sprite name=NAME>, and <lt> for a "<" that opens no tag. Anything else is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace vorak {

struct RichText {
    // What stands in `text` for a sprite.
    static constexpr std::string_view kSpriteMark = "\uFFFC";

    // The bytes of `text` from `begin` to before `end`, which all look alike.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::optional<Color> color;
        // Against the label's font size.
        float scale = 1;
        std::string sprite;
    };

    static RichText Parse(std::string_view tagged, float fontSize);
    static std::string Escape(std::string_view literal);

    const Span& SpanAt(std::size_t byte) const;

    // Valid UTF-8, whatever came in.
    std::string text;
    std::vector<Span> spans;
};

}  // namespace vorak
