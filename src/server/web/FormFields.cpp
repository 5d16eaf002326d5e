/*
 * Finds a field by walking the pieces between '&' in order and decoding each key before comparing
 * it, so an encoded spelling of the name matches too.
 */
#include "server/web/FormFields.h"

#include "foundation/Strings.h"

namespace vorak::server {
namespace {

std::optional<int> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> Decode(std::string_view encoded) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t index = 0; index < encoded.size(); ++index) {
        const char next = encoded[index];
        if (next == '+') {
            decoded += ' ';
        } else if (next != '%') {
            decoded += next;
        } else {
            // Both digits must lie inside the text, so "%4" at the end fails; "%2B" gives 2 * 16 +
            // 11 = 43, a '+' that stays one.
            const auto high = index + 2 < encoded.size() ? HexDigit(encoded[index + 1]) : std::nullopt;
            const auto low = high ? HexDigit(encoded[index + 2]) : std::nullopt;
            if (!low) return std::nullopt;
            decoded += static_cast<char>(*high * 16 + *low);
            index += 2;
        }
    }
    return decoded;
}

}  // namespace

std::optional<std::string> FormField(std::string_view body, std::string_view name) {
    for (const std::string_view field : Strings::SplitViews(body, '&')) {
        const std::size_t equals = field.find('=');
        const std::string_view key = field.substr(0, equals);
        // A key that does not decode equals no name and is passed over; a matching key ends the
        // search even if its value fails to decode.
        if (Decode(key) != name) continue;
        return Decode(equals == std::string_view::npos ? std::string_view{} : field.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace vorak::server
