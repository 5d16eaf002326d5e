// Facts about the machine that the game runs on, and its browser.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorak {

// The device's language codes. They are saved as numbers, so they stay ints.
struct SystemLanguage {
    static constexpr int Chinese = 6;
    static constexpr int English = 10;
    static constexpr int French = 14;
    static constexpr int German = 15;
    static constexpr int Japanese = 22;
    static constexpr int Korean = 23;
    static constexpr int Spanish = 34;
    static constexpr int ChineseSimplified = 40;
    static constexpr int ChineseTraditional = 41;
    static constexpr int Unknown = 42;
};

// What a test puts in place of the real machine.
struct DeviceOverrides {
    std::optional<int> language;
    std::optional<std::string> uniqueIdentifier;
    std::optional<bool> networkReachable;
    std::function<void(const std::string& url)> openUrl;
};

class Device {
public:
    // A SystemLanguage code.
    static int Language();
    static int LanguageOfLocale(std::string_view locale);
    // Made at random on first use and kept in the data folder.
    static std::string UniqueIdentifier();
    // Whether any network interface is up. Loopback counts, since the server may be local.
    static bool IsNetworkReachable();
    // Hands an http or https address to the desktop's browser; anything else is refused with a warning.
    static void OpenURL(const std::string& url);

    static inline DeviceOverrides overrides;
};

}  // namespace vorak
