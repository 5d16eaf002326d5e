// The build's flags, and the addresses that its server environment selects.
#pragma once

#include <filesystem>
#include <string>

namespace vorak {

struct ServerType {
    static constexpr int Local = -1;
    static constexpr int Development = 0;
    static constexpr int Test = 1;
    static constexpr int Production = 2;
};

class BuildSetting {
public:
    // Loads the settings, with `overrides` on top unless it is empty, and takes the flags from them. Each program
    // calls it first. Throws SettingsError.
    static void Load(const std::filesystem::path& overrides = {});

    // "Local", "Development", "Test" or "Production". This and the addresses are empty for any other serverVersion.
    static std::string ServerName();
    // Scheme, host and port, without a closing slash.
    static std::string WebAddress();
    static std::string DownloadHost();
    // The folder of the table archives on the download host, such as "/dev".
    static std::string DownloadFolder();
    static std::string MatchHost();
    static int MatchPort();

    static inline int serverVersion = ServerType::Local;
    static inline bool isUseLocalCsv = false;
    static inline bool isUseDebugLog = false;
    static inline bool isUseDebugMode = false;
    static inline bool isUseDebugButton = false;
    static inline bool isXsollasBuild = false;
    // Carried with the build; the same notices are shown on every platform.
    static inline int noticePlatform = 0;
    static inline std::string bulidInfo;
};

}  // namespace vorak
