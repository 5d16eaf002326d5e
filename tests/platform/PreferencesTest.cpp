/*
 * Checks that preferences survive a restart, that a damaged file is kept beside the new one, and
 * that unusable numbers fall back to the default. Creating a TempDataFolder moves the data folder,
 * which stands for a new start of the program: the next access reads whatever file lies there.
 */
#include "platform/Preferences.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

namespace fs = std::filesystem;

TEST(Preferences, ReachTheNextStartInAPrivateFile) {
    const TempDataFolder first;
    Preferences::SetInt("currentDeck", -3);
    Preferences::SetString("guestId", "손님");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    const fs::path file = Preferences::File();
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // One entry in the folder means that saving left no temporary file beside the preferences.
    EXPECT_EQ(std::distance(fs::directory_iterator(first.Path()), {}), 1);

    const TempDataFolder second;
    fs::copy(file, Preferences::File());
    EXPECT_EQ(Preferences::GetInt("currentDeck"), -3);
    EXPECT_EQ(Preferences::GetString("guestId"), "손님");
    // A key that exists but holds text gives the default, as a missing key would.
    EXPECT_EQ(Preferences::GetInt("guestId", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ADamagedFileIsSetAsideWithAWarning) {
    const TempDataFolder data;
    Files::Write(Preferences::File(), R"({"guestId": "ab)");
    std::vector<LogType> logged;
    const Connection log = Log::written.Connect([&](const LogEntry& entry) { logged.push_back(entry.type); });

    // This first access reads the damaged file, sets it aside and begins with no values. The later
    // calls must not warn again, hence exactly one entry in `logged`.
    Preferences::SetInt("currentDeck", 1);
    EXPECT_FALSE(Preferences::HasKey("guestId"));
    EXPECT_EQ(Files::Read(data / "preferences.json.damaged"), R"({"guestId": "ab)");
    EXPECT_THAT(logged, testing::ElementsAre(LogType::Warning));

    // Damaged again at a later start: the first copy, which may hold the only guest id, stays.
    const TempDataFolder later;
    // "[]" is valid JSON but not an object, so it counts as damaged too. The name with ".damaged"
    // is already taken, and the new copy gets ".2".
    Files::Write(Preferences::File(), "[]");
    fs::copy(data / "preferences.json.damaged", later / "preferences.json.damaged");
    EXPECT_EQ(Preferences::GetInt("currentDeck", -1), -1);
    EXPECT_EQ(Files::Read(later / "preferences.json.damaged"), R"({"guestId": "ab)");
    EXPECT_EQ(Files::Read(later / "preferences.json.damaged.2"), "[]");
}

TEST(Preferences, AnEditedNumberThatNoIntHoldsCountsAsNone) {
    const TempDataFolder data;
    // Cut to 32 bits, 4294967297 would become 1 and -2147483649 would become 2147483647, and 1.5
    // would be truncated to 1. The expected defaults differ from these, so a silent conversion
    // shows.
    Files::Write(Preferences::File(), R"({"CsvVersion": 4294967297, "currentDeck": -2147483649, "TermsAgree": 1.5})");
    EXPECT_EQ(Preferences::GetInt("CsvVersion", -1), -1);
    EXPECT_EQ(Preferences::GetInt("currentDeck", 0), 0);
    EXPECT_EQ(Preferences::GetInt("TermsAgree", 0), 0);
}

}  // namespace
}  // namespace vorak
