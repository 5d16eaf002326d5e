/*
 * Mends, counts and steps through UTF-8 text; Next and Previous find character boundaries with
 * BeginsCharacter.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

namespace vorak {
namespace {

bool BeginsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx: 0xA9 gives 0x80, while 0xC3 and ASCII do not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string Utf8::Mend(std::string_view bytes) {
    if (bytes.empty()) return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(bytes.data(), std::ssize(bytes)), g_free);
    // Without the text library there is nothing left that the bytes could upset.
    return valid ? valid.get() : std::string(bytes);
}

std::size_t Utf8::Length(std::string_view text) {
    return std::ranges::count_if(text, BeginsCharacter);
}

// At the end of the text it returns `at` unchanged, just as Previous does at 0.
std::size_t Utf8::Next(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        ++at;
        if (at == text.size() || BeginsCharacter(text[at])) break;
    }
    return at;
}

std::size_t Utf8::Previous(std::string_view text, std::size_t at) {
    while (at > 0) {
        if (BeginsCharacter(text[--at])) break;
    }
    return at;
}

}  // namespace vorak
