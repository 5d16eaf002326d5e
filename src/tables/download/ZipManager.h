// Unpacks the table archive, and packs a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorak {

class ZipManager {
public:
    // False when an entry is damaged, cannot be written or would land outside the folder; those before it stay. False
    // too when the entries come to more than the setting "tables.unpackLimitBytes": nothing is written when they say
    // so themselves, and none is written past that size.
    static bool UnZipFiles(const std::filesystem::path& zipFilePath, const std::filesystem::path& unZipTargetFolderPath,
                           const std::string& password, bool isDeleteZipFile);

    // The entries' names begin with the folder's own. False, and no archive, when anything cannot be read or written.
    static bool ZipFiles(const std::filesystem::path& targetFolderPath, const std::filesystem::path& zipFilePath,
                         const std::string& password, bool isDeleteFolder);
    // The folder's files, then those of each sub-folder. An empty folder is listed itself, with a closing "/".
    static std::vector<std::filesystem::path> GenerateFileList(const std::filesystem::path& dir);
};

}  // namespace vorak
