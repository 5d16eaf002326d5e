// Zip archives with UTF-8 entry names. Every failure is a ZipError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorak {

struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Zip {
public:
    struct Entry {
        std::string name;  // ends in "/" for a folder
        std::string contents;
    };

    // Equal entries give an equal file.
    static void Write(const std::filesystem::path& archive, const std::vector<Entry>& entries,
                      const std::string& password = "");
    // Unpacks in archive order and stops at the first entry that is damaged or would land outside `folder`. Writes
    // nothing when the entries declare more than `limit` bytes together, and stops where they would unpack to more.
    static void Extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                        const std::string& password = "",
                        std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max());
};

}  // namespace vorak
