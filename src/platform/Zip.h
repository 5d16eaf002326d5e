// Zip archives with UTF-8 entry names. Every failure is a ZipError.
#pragma once

#include <filesystem>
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
    // Unpacks in archive order and stops at the first entry that is damaged or would land outside `folder`.
    static void Extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                        const std::string& password = "");
};

}  // namespace vorak
