/*
 * Checks the language code taken from a locale name, the identifier tied to a data folder, and
 * which addresses are handed to the opener.
 */
#include "platform/Device.h"

#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

TEST(Device, ReadsTheLanguageFromALocaleName) {
    // "kok_IN" begins with "ko" but must not count as Korean: it gets 42, as "C.UTF-8" does.
    const std::pair<const char*, int> cases[] = {
        {"ko_KR.UTF-8", 23}, {"de_AT@euro", 15}, {"fr:en", 14},  {"zh_CN.UTF-8", 40},
        {"zh_TW", 41},       {"zh", 6},          {"kok_IN", 42}, {"C.UTF-8", 42},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), code) << locale;
}

TEST(Device, KeepsOneIdentifierForEachDataFolder) {
    const TempDataFolder first;
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    const TempDataFolder second;
    EXPECT_NE(Device::UniqueIdentifier(), id);
}

TEST(Device, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Device::overrides.openUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///bin/sh", "--help", "https://vorak.example/?a=1&b=2"}) Device::OpenURL(url);
    // The override holds a reference to the local `opened`, so it has to be gone before this test
    // returns.
    Device::overrides = {};
    EXPECT_THAT(opened, testing::ElementsAre("https://vorak.example/?a=1&b=2"));
}

}  // namespace
}  // namespace vorak
