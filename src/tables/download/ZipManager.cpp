/*
 * Unpacks an archive under a size limit, and packs a folder into a new one. Both directions log a
 * failed archive operation as a warning and return false. ZipFiles takes its entries from
 * GenerateFileList, which walks the folder recursively in a fixed order.
 */
#include "tables/download/ZipManager.h"

#include <set>

#include <fmt/format.h>

#include "foundation/SubUtil.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Zip.h"

namespace vorak {

bool ZipManager::UnZipFiles(const std::filesystem::path& zipFilePath,
                            const std::filesystem::path& unZipTargetFolderPath, const std::string& password,
                            bool isDeleteZipFile) {
    if (!std::filesystem::exists(zipFilePath)) {
        SubUtil::LogError("경로 버그");
        return false;
    }
    bool unpacked = true;
    try {
        // The tables come to a few hundred kilobytes, so an archive that unpacks to far more is damaged or hostile.
        const int limit = Settings::GetInt("tables.unpackLimitBytes");
        // A negative setting becomes 0 here; cast directly, -1 would turn into an enormous limit.
        Zip::Extract(zipFilePath, unZipTargetFolderPath, password, static_cast<std::uintmax_t>(std::max(limit, 0)));
    } catch (const ZipError& error) {
        Log::Warning(fmt::format("Unpacking stopped at {}", error.what()));
        unpacked = false;
    }
    std::error_code ignored;
    // The archive is removed even after a failed unpacking.
    if (isDeleteZipFile) std::filesystem::remove(zipFilePath, ignored);
    return unpacked;
}

bool ZipManager::ZipFiles(const std::filesystem::path& targetFolderPath, const std::filesystem::path& zipFilePath,
                          const std::string& password, bool isDeleteFolder) {
    if (!std::filesystem::is_directory(targetFolderPath)) return false;
    std::error_code ignored;
    try {
        // The canonical path has no closing slash or "..", so parent_path strips just the folder's
        // own name and the entry names begin with it.
        const auto folder = std::filesystem::canonical(targetFolderPath);
        std::vector<Zip::Entry> entries;
        for (const auto& path : GenerateFileList(folder)) {
            // An empty folder's path ends in a slash and has no filename, so it is stored without
            // contents.
            entries.push_back(
                {path.lexically_relative(folder.parent_path()), path.has_filename() ? Files::Read(path).value() : ""});
        }
        Zip::Write(zipFilePath, entries, password);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Packing stopped at {}", error.what()));
        std::filesystem::remove(zipFilePath, ignored);
        return false;
    }
    // Reached only once the archive is written, so a failed pack keeps the source folder.
    if (isDeleteFolder) std::filesystem::remove_all(targetFolderPath, ignored);
    return true;
}

std::vector<std::filesystem::path> ZipManager::GenerateFileList(const std::filesystem::path& dir) {
    // Directory iteration has no set order; the set sorts it, so the same tree is listed alike
    // each time.
    const std::set<std::filesystem::path> children(std::filesystem::directory_iterator(dir), {});
    if (children.empty()) return {dir / ""};
    std::vector<std::filesystem::path> files, below;
    for (const auto& child : children) {
        if (is_directory(child)) {
            std::ranges::move(GenerateFileList(child), std::back_inserter(below));
        } else {
            files.push_back(child);
        }
    }
    std::ranges::move(below, std::back_inserter(files));
    return files;
}

}  // namespace vorak
