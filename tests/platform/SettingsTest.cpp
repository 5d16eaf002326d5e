/*
 * Checks how a settings file is laid over the built-in values and what the error says when the
 * file is bad. Settings are shared by the whole program, so a Load stays in force until the next
 * one.
 */
#include "platform/Settings.h"

#include "platform/Files.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Settings, AFileOverridesSingleValuesAndLeavesTheirNeighbours) {
    const TempFolder folder;
    // The file names only `web`, so `download` beside it must keep its built-in value.
    Files::Write(folder / "mine.json", R"({"servers": {"Local": {"web": "http://127.0.0.1:9"}}})");
    Settings::Load(folder / "mine.json");
    EXPECT_EQ(Settings::GetString("servers.Local.web"), "http://127.0.0.1:9");
    EXPECT_EQ(Settings::GetString("servers.Local.download"), "http://127.0.0.1:3000");
    EXPECT_THROW(Settings::GetInt("servers.Local.web"), SettingsError);
    EXPECT_THROW(Settings::GetInt("servers.Nowhere"), SettingsError);

    // Loading without a file drops the earlier override.
    Settings::Load();
    EXPECT_EQ(Settings::GetString("servers.Local.web"), "http://127.0.0.1:3000");
}

TEST(Settings, ABadFileGivesOneLineThatQuotesNoValue) {
    // In the first text the string breaks off on its third line, which is the line reported.
    // 5000000000 is a whole number but too large for a 32-bit int. Where a value is "secret", the
    // message may name the key but not repeat the value.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\n\"cipher\": {\n\"key\": \"secret\n}}", "mine.json:3: the settings are not valid JSON"},
        {"", "mine.json:1: the settings are not valid JSON"},
        {R"(["secret"])", "must be a JSON object"},
        {R"({"cipher": {"kye": "secret"}})", "there is no setting \"cipher.kye\""},
        {R"({"network": {"matchPort": "secret"}})", "\"network.matchPort\" must be a JSON whole number"},
        {R"({"network": {"matchPort": 5000000000}})", "\"network.matchPort\" must be a JSON whole number"},
        {R"({"cipher": "secret"})", "\"cipher\" must be a JSON object"},
    };
    const TempFolder folder;
    const auto load = [&] { Settings::Load(folder / "mine.json"); };
    // The file has not been written yet, so this is the case of an unreadable file.
    EXPECT_THAT(load, testing::ThrowsMessage<SettingsError>(HasSubstr("cannot read")));
    for (const auto& c : cases) {
        Files::Write(folder / "mine.json", c.text);
        EXPECT_THAT(load, testing::ThrowsMessage<SettingsError>(
                              AllOf(HasSubstr(c.message), Not(HasSubstr("secret")), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace vorak
