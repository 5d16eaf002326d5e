/*
 * Loads settings from a temporary override file and checks what BuildSetting makes of them: the
 * addresses picked by the server version, and the values it must refuse. BuildSetting is static
 * state that outlives a test, so both tests finish with a plain Load, which puts the defaults back
 * for whatever runs next.
 */
#include "foundation/BuildSetting.h"

#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

void LoadWith(const char* overrides) {
    const TempFolder folder;
    Files::Write(folder / "mine.json", overrides);
    BuildSetting::Load(folder / "mine.json");
}

TEST(BuildSetting, TheServerVersionSelectsTheAddresses) {
    LoadWith(R"({"build": {"serverVersion": "Test"}, "servers": {"Test": {"web": "http://web/"}}})");
    EXPECT_EQ(BuildSetting::WebAddress(), "http://web");
    EXPECT_EQ(BuildSetting::DownloadFolder(), "/test");

    // No server belongs to version 7; the lookup then gives an empty address and does not throw.
    BuildSetting::serverVersion = 7;
    EXPECT_EQ(BuildSetting::WebAddress(), "");

    BuildSetting::Load();
    EXPECT_EQ(BuildSetting::DownloadHost() + BuildSetting::DownloadFolder(), "http://127.0.0.1:3000/dev");
}

TEST(BuildSetting, RefusesValuesThatCannotWork) {
    for (const char* overrides : {R"({"build": {"serverVersion": "local"}})", R"({"cipher": {"key": "short"}})",
                                  R"({"network": {"relayPort": 70000}})"}) {
        EXPECT_THROW(LoadWith(overrides), SettingsError) << overrides;
    }
    BuildSetting::Load();
}

}  // namespace
}  // namespace vorak
