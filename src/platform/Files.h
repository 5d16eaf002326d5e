// Whole-file reading and writing. Contents are bytes held in a string.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorak {

class Files {
public:
    enum class Access { Shared, OwnerOnly };

    // Nothing when the file is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Replaces the file in one step, so that a crash leaves the old or the new contents. Creates missing folders.
    // Throws std::system_error.
    static void Write(const std::filesystem::path& file, std::string_view contents, Access access = Access::Shared);
    // `name` below `folder`; nothing when the name is absolute or leads out of the folder.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace vorak
