/*
 * Expands patterns with numbered placeholders. FormatList copies plain text and passes what stands
 * between braces to Fill, which selects the argument, has the FormatValue overload for its type
 * write it, and pads the result. Fill returns nothing for a bad index or width, and FormatList
 * turns that into a FormatError that quotes the pattern. An unknown number format throws from
 * ParseNumberStyle instead.
 */
#include "foundation/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "foundation/Strings.h"

namespace vorak {
namespace {

constexpr int kMaxDigits = 99;
constexpr int kMaxWidth = 1000;

// A number in fixed notation, as a format asks for it.
struct NumberStyle {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// Reads a picture if the format holds only 0, #, comma and point, and otherwise a letter with an
// optional digit count. "0.##" gives one whole digit at least and up to two decimals; "#,##0"
// gives one whole digit and grouping.
NumberStyle ParseNumberStyle(std::string_view format) {
    if (format.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = format.substr(0, format.find('.'));
        // Without a point the start is capped at the end of the format, because substr throws
        // beyond it.
        const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
        return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
                static_cast<int>(decimals.size()), whole.find(',') != std::string_view::npos};
    }
    const char kind = format.front();
    const bool whole = kind == 'D' || kind == 'd';
    // A bare D means one digit, a bare F or N two decimals.
    const auto digits = format.size() > 1 ? Strings::ParseInt(format.substr(1)) : whole ? 1 : 2;
    if (digits && *digits >= 0 && *digits <= kMaxDigits) {
        if (whole) return {.minWhole = std::max(*digits, 1)};
        if (kind == 'F' || kind == 'f') return {1, *digits, *digits, false};
        if (kind == 'N' || kind == 'n') return {1, *digits, *digits, true};
    }
    throw FormatError(fmt::format("Unknown number format \"{}\"", format));
}

std::string FormatNumber(long double value, const NumberStyle& style) {
    // Scales the decimals into the whole part, rounds once and splits the digits again. 1234.5 as
    // N2 becomes 123450, then "1234" and "50", then "1,234.50".
    const long double scaled = std::round(std::abs(value) * std::pow(10.0L, style.maxDecimals));
    // The zero padding guarantees enough digits to split: 0.05 with two decimals is 5, printed as
    // "005", which gives "0.05".
    std::string whole = fmt::format("{:0{}.0f}", scaled, std::max(style.minWhole + style.maxDecimals, 1));
    std::string decimals = whole.substr(whole.size() - style.maxDecimals);
    whole.resize(whole.size() - decimals.size());
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.pop_back();
    if (style.grouped) {
        // Working from the right keeps the remaining positions valid: "1234567" gets commas at 4
        // and then at 1.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    // A value that rounds to zero loses its sign, so -0.004 with two decimals is "0.00".
    return (value < 0 && scaled != 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string FormatValue(std::string_view text, std::string_view) {
    return std::string(text);
}

std::string FormatValue(DateTime time, std::string_view format) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    const std::pair<std::string_view, long> fields[] = {
        {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
        {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()},
    };
    std::string text(format.empty() ? "yyyy-MM-dd HH:mm:ss" : format);
    // Names are case-sensitive: MM is the month and mm the minute.
    for (const auto& [name, value] : fields) text = Strings::Replace(text, name, fmt::format("{:02}", value));
    return text;
}

template <class Number>
    requires std::is_arithmetic_v<Number>
std::string FormatValue(Number value, std::string_view format) {
    // Infinity and not-a-number have no digits to arrange, so they skip the format.
    if (format.empty() || !std::isfinite(value)) return fmt::to_string(value);
    return FormatNumber(value, ParseNumberStyle(format));
}

// `placeholder` is what stands between the braces: index[,width][:format].
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> arguments) {
    // Only the first colon separates, so "0:HH:mm" keeps "HH:mm" as its format.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::size_t comma = head.find(',');
    const auto index = Strings::ParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : Strings::ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

    std::string text = std::visit([&](auto value) { return FormatValue(value, format); }, arguments[*index].value);
    if (*width == 0) return text;
    // Counts decoded characters rather than bytes. A longer text is not cut, and a negative width
    // puts the spaces behind it.
    const std::string padding(std::max<long>(std::abs(*width) - std::ssize(Strings::Decode(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char ch = pattern[at];
        if (ch != '{' && ch != '}') {
            text += ch;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == ch) {
            text += pattern[++at];
        } else {
            const std::size_t close = pattern.find('}', at);
            // A single closing brace, or an opening one that is never closed, counts as malformed.
            const bool closed = ch == '{' && close != std::string_view::npos;
            const auto filled = closed ? Fill(pattern.substr(at + 1, close - at - 1), arguments) : std::nullopt;
            if (!filled) {
                throw FormatError(fmt::format("Cannot format \"{}\" with {} argument(s)", pattern, arguments.size()));
            }
            text += *filled;
            // The loop's own increment then steps past the closing brace.
            at = close;
        }
    }
    return text;
}

}  // namespace vorak
