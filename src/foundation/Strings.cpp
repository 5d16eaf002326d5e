#include "foundation/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorak {
namespace {

using namespace std::string_view_literals;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsScalar(char32_t ch) {
    return ch <= kLastCodePoint && (ch < kFirstHighSurrogate || ch > kLastSurrogate);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Strings::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes one UTF-8 sequence off the front of `text`; nothing when it is invalid.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t ch = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        ch = ch << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0x80, 0x800, kFirstSupplementary};
    if (ch < kLeastOfLength[following] || !IsScalar(ch)) return std::nullopt;
    return ch;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCodePoint(text)) return false;
    }
    return true;
}

// UTF-16 or UTF-32, by the width of a unit in bytes.
std::u32string DecodeUnits(std::string_view bytes, std::size_t width, bool bigEndian) {
    std::u32string text;
    for (; bytes.size() >= width; bytes.remove_prefix(width)) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < width; ++i) {
            unit = unit << 8 | static_cast<unsigned char>(bytes[bigEndian ? i : width - 1 - i]);
        }
        const bool afterHigh = !text.empty() && text.back() >= kFirstHighSurrogate && text.back() < kFirstLowSurrogate;
        if (width == 2 && afterHigh && unit >= kFirstLowSurrogate && unit <= kLastSurrogate) {
            text.back() =
                kFirstSupplementary + ((text.back() - kFirstHighSurrogate) << 10) + (unit - kFirstLowSurrogate);
        } else {
            text += unit;
        }
    }
    if (!bytes.empty()) text += kReplacement;
    return text;
}

}  // namespace

std::vector<std::string_view> Strings::SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(std::ranges::count(text, separator) + 1);
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> Strings::Split(std::string_view text, char separator) {
    const auto pieces = SplitViews(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::string Strings::Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    for (std::size_t at; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    result.append(text);
    return result;
}

std::string_view Strings::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<int> Strings::ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> Strings::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> Strings::ParseBool(std::string_view text) {
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; };
    if (std::ranges::equal(Trim(text), "true"sv, {}, lower)) return true;
    if (std::ranges::equal(Trim(text), "false"sv, {}, lower)) return false;
    return std::nullopt;
}

std::u32string Strings::Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text).value_or(kReplacement);
    return codePoints;
}

std::string Strings::Encode(std::u32string_view codePoints) {
    std::string text;
    for (char32_t ch : codePoints) {
        if (!IsScalar(ch)) ch = kReplacement;
        const int following = ch < 0x80 ? 0 : ch < 0x800 ? 1 : ch < kFirstSupplementary ? 2 : 3;
        constexpr char32_t kLeadOfLength[] = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(kLeadOfLength[following] | ch >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (ch >> (6 * i) & 0x3F));
    }
    return text;
}

std::string Strings::FromBytes(std::string_view bytes) {
    // The little-endian mark of UTF-32 begins with that of UTF-16, so it comes first.
    for (const auto mark : {"\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
        if (bytes.starts_with(mark)) {
            return Encode(DecodeUnits(bytes.substr(mark.size()), mark.size(), mark.ends_with('\xFF')));
        }
    }
    if (constexpr auto kUtf8Mark = "\xEF\xBB\xBF"sv; bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    return IsValidUtf8(bytes) ? std::string(bytes) : Encode(Decode(bytes));
}

}  // namespace vorak
