// Temporary folders that are gone when the test ends.
#pragma once

#include <filesystem>

namespace vorak {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Becomes the data folder, so the test starts without preferences and never touches the player's.
class TempDataFolder : public TempFolder {
public:
    TempDataFolder();
};

}  // namespace vorak
