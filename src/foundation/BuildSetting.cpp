/*
 * Loads and checks the settings, then answers which server the build talks to. Load copies the
 * flags into static fields once, while addresses and the match port are looked up in Settings on
 * each call. The checks come before the first flag is assigned, so a failed one leaves the flags
 * as they were.
 */
#include "foundation/BuildSetting.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Settings.h"

namespace vorak {
namespace {

struct Environment {
    int type;
    std::string_view name;
    std::string_view downloadFolder;
};

// The name is both the accepted value of build.serverVersion and a part of the address keys, so
// renaming one here means renaming its settings too.
constexpr Environment kEnvironments[] = {
    {ServerType::Local, "Local", "/dev"},
    {ServerType::Development, "Development", "/dev"},
    {ServerType::Test, "Test", "/test"},
    {ServerType::Production, "Production", "/production"},
};

constexpr std::size_t kCipherTextBytes = 16;
constexpr int kLastPort = 65535;

Environment Current() {
    // An unknown serverVersion gives an entry with empty texts. Its type is then 0, the same as
    // Development, so callers must test the name.
    const auto* found = std::ranges::find(kEnvironments, BuildSetting::serverVersion, &Environment::type);
    return found == std::end(kEnvironments) ? Environment{} : *found;
}

// For Test and "web" this reads "servers.Test.web". One closing slash is dropped, because paths
// such as DownloadFolder bring their own leading slash.
std::string Address(std::string_view kind) {
    const std::string_view server = Current().name;
    if (server.empty()) return "";
    std::string address = Settings::GetString(fmt::format("servers.{}.{}", server, kind));
    if (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

void BuildSetting::Load(const std::filesystem::path& overrides) {
    Settings::Load(overrides);
    const auto require = [&](bool holds, std::string_view path, std::string_view rule) {
        if (holds) return;
        const std::string file = overrides.empty() ? "settings.json" : overrides.string();
        throw SettingsError(fmt::format("{}: \"{}\" must {}", file, path, rule));
    };

    const std::string server = Settings::GetString("build.serverVersion");
    const auto* environment = std::ranges::find(kEnvironments, server, &Environment::name);
    // Must pass before environment->type is read below, since a failed search points past the
    // table.
    require(environment != std::end(kEnvironments), "build.serverVersion", "be Local, Development, Test or Production");
    for (const char* path : {"cipher.key", "cipher.vector"}) {
        require(Settings::GetString(path).size() == kCipherTextBytes, path, "have 16 ASCII characters");
    }
    for (const char* path : {"network.matchPort", "network.relayPort"}) {
        // Both ends are allowed, so 0 passes.
        require(Settings::GetInt(path) >= 0 && Settings::GetInt(path) <= kLastPort, path, "be a port number");
    }

    serverVersion = environment->type;
    isUseLocalCsv = Settings::GetBool("build.isUseLocalCsv");
    isUseDebugLog = Settings::GetBool("build.isUseDebugLog");
    isUseDebugMode = Settings::GetBool("build.isUseDebugMode");
    isUseDebugButton = Settings::GetBool("build.isUseDebugButton");
    isXsollasBuild = Settings::GetBool("build.isXsollasBuild");
    noticePlatform = Settings::GetInt("build.noticePlatform");
    bulidInfo = Settings::GetString("build.bulidInfo");
}

std::string BuildSetting::ServerName() {
    return std::string(Current().name);
}

std::string BuildSetting::WebAddress() {
    return Address("web");
}

std::string BuildSetting::DownloadHost() {
    return Address("download");
}

std::string BuildSetting::DownloadFolder() {
    return std::string(Current().downloadFolder);
}

std::string BuildSetting::MatchHost() {
    return Address("match");
}

// One port serves all environments, unlike the host.
int BuildSetting::MatchPort() {
    return Settings::GetInt("network.matchPort");
}

}  // namespace vorak
