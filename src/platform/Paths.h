// Where the programs find what they ship with, and where they keep what they write.
#pragma once

#include <filesystem>

namespace vorak {

class Paths {
public:
    // The folder of the running program.
    static const std::filesystem::path& Programs();
    // The sources that are read as they are: templates, tables, rigs, sounds.
    static std::filesystem::path Assets() { return Programs().parent_path() / "assets"; }
    // What the build makes of the others: atlases, textures, the table archive.
    static std::filesystem::path Baked() { return Programs().parent_path() / "baked"; }
    static std::filesystem::path Config() { return Programs().parent_path() / "config"; }

    // The persistent data folder: "vorak" in the XDG data folder unless SetData named another.
    static const std::filesystem::path& Data();
    // Creates the folder when it is missing.
    static void SetData(const std::filesystem::path& folder);
    static std::filesystem::path DefaultData();
};

}  // namespace vorak
