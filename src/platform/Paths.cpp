/*
 * Finds the program's folder through Linux's /proc and keeps one data folder, chosen by SetData
 * or, failing that, on first use.
 */
#include "platform/Paths.h"

#include <cstdlib>

namespace vorak {
namespace {

std::filesystem::path dataFolder;

}  // namespace

const std::filesystem::path& Paths::Programs() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const std::filesystem::path& Paths::Data() {
    if (dataFolder.empty()) SetData(DefaultData());
    return dataFolder;
}

void Paths::SetData(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Absolute, so that a later change of working directory does not move it.
    dataFolder = std::filesystem::absolute(folder);
}

std::filesystem::path Paths::DefaultData() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vorak";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vorak";
}

}  // namespace vorak
