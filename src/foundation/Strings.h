// Splitting, replacing and parsing of UTF-8 text, the same in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorak {

class Strings {
public:
    // Keeps empty pieces, so the empty text gives one. The pieces view `text`.
    static std::vector<std::string_view> SplitViews(std::string_view text, char separator);
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string Replace(std::string_view text, std::string_view what, std::string_view with);
    static std::string_view Trim(std::string_view text);

    // A sign and surrounding blanks are allowed. Nothing for any other text or a number out of range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

    // The code points; invalid sequences become U+FFFD.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    // Bytes as valid UTF-8. A leading byte-order mark chooses among UTF-8, UTF-16 and UTF-32 and is dropped.
    static std::string FromBytes(std::string_view bytes);
};

}  // namespace vorak
