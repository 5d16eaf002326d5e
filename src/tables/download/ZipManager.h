// Unpacks the table archive.
#pragma once

#include <filesystem>
#include <string>

namespace vorak {

class ZipManager {
public:
    // False when an entry is damaged, cannot be written or would land outside the folder; those before it stay.
    static bool UnZipFiles(const std::filesystem::path& zipFilePath, const std::filesystem::path& unZipTargetFolderPath,
                           const std::string& password, bool isDeleteZipFile);
};

}  // namespace vorak
