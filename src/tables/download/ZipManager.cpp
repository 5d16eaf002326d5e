#include "tables/download/ZipManager.h"

#include <fmt/format.h>

#include "foundation/SubUtil.h"
#include "platform/Log.h"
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
        Zip::Extract(zipFilePath, unZipTargetFolderPath, password);
    } catch (const ZipError& error) {
        Log::Warning(fmt::format("Unpacking stopped at {}", error.what()));
        unpacked = false;
    }
    std::error_code ignored;
    if (isDeleteZipFile) std::filesystem::remove(zipFilePath, ignored);
    return unpacked;
}

}  // namespace vorak
