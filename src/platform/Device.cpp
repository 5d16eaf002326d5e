/*
 * Answers questions about the machine from the environment, the data folder and the network
 * interfaces, and opens web pages. A value in overrides takes the place of the real answer, though
 * OpenURL checks the address even then. Language leaves the reading of the locale to
 * LanguageOfLocale, which depends on its argument alone.
 */
#include "platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace vorak {

int Device::Language() {
    if (overrides.language) return *overrides.language;
    // The first variable that is set and not empty decides, even when its language turns out to be
    // unknown.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return SystemLanguage::Unknown;
}

int Device::LanguageOfLocale(std::string_view locale) {
    // The regions must stand before the bare zh: zh_TW.UTF-8 is cut to zh_TW and zh, and the first
    // row equal to either wins.
    static constexpr std::pair<std::string_view, int> kLanguages[] = {
        {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"es", SystemLanguage::Spanish},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
    };
    // LANGUAGE may hold a list such as de:fr, of which the cut at the colon keeps the first.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [name, code] : kLanguages) {
        if (name == withRegion || name == bare) return code;
    }
    return SystemLanguage::Unknown;
}

std::string Device::UniqueIdentifier() {
    if (overrides.uniqueIdentifier) return *overrides.uniqueIdentifier;
    const auto file = Paths::Data() / "device-id";
    std::string id = Files::Read(file).value_or("");
    // An empty file counts as missing. Write throws when the new identifier cannot be stored, so a
    // fresh one is returned only once it is kept.
    if (id.empty()) {
        id = Crypto::NewGuid();
        Files::Write(file, id, Files::Access::OwnerOnly);
    }
    return id;
}

bool Device::IsNetworkReachable() {
    if (overrides.networkReachable) return *overrides.networkReachable;
    ifaddrs* interfaces = nullptr;
    // When the system will not say, let the request itself find out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) up = up || (entry->ifa_flags & IFF_UP);
    freeifaddrs(interfaces);
    return up;
}

void Device::OpenURL(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Warning("Not a web address: " + url);
    if (overrides.openUrl) return overrides.openUrl(url);

    // posix_spawnp takes pointers to writable characters, hence the copies.
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return Log::Warning("There is no browser to open " + url);
    }
    // A child that nobody waits for stays as a zombie; the thread waits without holding up the
    // caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace vorak
