/*
 * Walks the text once, gathering what is shown into one string and noting for each piece the
 * colour and scale in force. Opening tags push onto two stacks and closing tags pop them, so the
 * outer look returns after a nested one. The spans follow one another without gaps, which the
 * lookup by byte relies on.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace vorak {
namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 8;

// The value of a tag such as `size=20` or `sprite name="icon"`, when it begins with `opening`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening)) return std::nullopt;
    tag.remove_prefix(opening.size());
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    // An empty value counts as none, so "<size=>" ends up as plain text.
    return tag.empty() ? std::nullopt : std::optional(tag);
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize_(fontSize) {}

    RichText Parse(std::string_view rest) && {
        while (!rest.empty()) {
            // In "<a<b>" the next bracket is another "<", so "<a" is plain and "<b>" gets its own
            // try.
            const auto close = rest.find_first_of("<>", 1);
            const bool isTag = rest.front() == '<' && close != std::string_view::npos && rest[close] == '>';
            if (isTag && Obey(rest.substr(1, close - 1))) {
                rest.remove_prefix(close + 1);
            } else {
                // Searching from 1 takes at least one byte, so a refused "<" cannot stall the
                // loop.
                const std::string_view plain = rest.substr(0, rest.find('<', 1));
                Append(plain);
                rest.remove_prefix(plain.size());
            }
        }
        return std::move(result_);
    }

private:
    // False when it is no tag of ours.
    bool Obey(std::string_view tag) {
        if (const auto value = ValueOf(tag, "color=")) {
            const auto color = Color::Parse(*value);
            if (color) colors_.push_back(color);
            return color.has_value();
        }
        if (const auto value = ValueOf(tag, "size=")) return OpenSize(*value);
        if (const auto name = ValueOf(tag, "sprite name=")) {
            Append(RichText::kSpriteMark, *name);
        } else if (tag == "/color") {
            // The bottom entry stays, since Append reads back(); a stray closing tag just
            // vanishes.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag == "/size") {
            if (scales_.size() > 1) scales_.pop_back();
        } else if (tag == "lt") {
            Append("<");
        } else {
            return false;
        }
        return true;
    }

    bool OpenSize(std::string_view value) {
        const bool isPercent = value.ends_with('%');
        const char* end = value.data() + value.size() - (isPercent ? 1 : 0);
        float number = 0;
        // The number must fill the value, so "20px" is refused. One out of range leaves 0 and
        // fails too.
        if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0)) return false;
        // At font size 40, both "20" and "50%" give 0.5. Enclosing sizes don't multiply in.
        scales_.push_back(std::clamp(number / (isPercent ? 100 : fontSize_), kSmallestScale, kLargestScale));
        return true;
    }

    void Append(std::string_view text, std::string_view sprite = {}) {
        const std::size_t begin = result_.text.size();
        result_.text += text;
        result_.spans.push_back({begin, result_.text.size(), colors_.back(), scales_.back(), std::string(sprite)});
    }

    float fontSize_;
    RichText result_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<float> scales_{1};
};

}  // namespace

RichText RichText::Parse(std::string_view tagged, float fontSize) {
    return Parser(fontSize).Parse(Utf8::Mend(tagged));
}

std::string RichText::Escape(std::string_view literal) {
    std::string escaped;
    // A lone ">" opens nothing, so it can stay.
    for (const char c : literal) escaped += c == '<' ? std::string_view("<lt>") : std::string_view(&c, 1);
    return escaped;
}

const RichText::Span& RichText::SpanAt(std::size_t byte) const {
    // With spans ending at 3 and 6, byte 3 is in the second. From the text's end onwards, at()
    // throws.
    return spans.at(std::ranges::upper_bound(spans, byte, {}, &Span::end) - spans.begin());
}

}  // namespace vorak
