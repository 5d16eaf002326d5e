// Stepping through UTF-8 text by whole characters. Positions are bytes.
#pragma once

#include <string>
#include <string_view>

namespace vorak {

class Utf8 {
public:
    // With the replacement character for every byte that does not belong.
    static std::string Mend(std::string_view bytes);
    static std::size_t Length(std::string_view text);
    // These stop at the text's ends.
    static std::size_t Next(std::string_view text, std::size_t at);
    static std::size_t Previous(std::string_view text, std::size_t at);
};

}  // namespace vorak
