/*
 * Covers the texts of the game: which language is chosen, how files of texts are merged, and what
 * a lookup gives. The text store outlives a single test, so each test resets it before merging its
 * own rows.
 */
#include "platform/Preferences.h"
#include "support/foundation/FatalReports.h"
#include "support/platform/TempDataFolder.h"
#include "tables/Table.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

TEST(Language, TheSavedChoiceWinsAndUnknownLanguagesBecomeEnglish) {
    constexpr int kNone = -1;
    const struct {
        // A saved language beats that of the device: 41 wins over 10. Without one, device 14 gives
        // French and nothing is saved. An unknown number, such as device 6 or saved 43, gives
        // English and saves 10, even if the device says 23, Korean.
        int saved, device;
        const char* text;
        int savedAfter;
    } cases[] = {
        {23, 15, "ko", 23},       {kNone, 14, "fr", kNone}, {kNone, 15, "de", kNone},
        {kNone, 22, "ja", kNone}, {kNone, 34, "es", kNone}, {kNone, 40, "zh-s", kNone},
        {41, 10, "zh-t", 41},     {kNone, 6, "en", 10},     {43, 23, "en", 10},
    };
    LanguageCsv::Reset();
    // Each text names its own column, so the result shows which column was read.
    LanguageCsv::Merge("file", {{"KEY", "ko", "en", "es", "fr", "de", "zh-s", "zh-t", "ja"}});
    for (const auto& c : cases) {
        // A fresh folder per case, or the language saved by one case would decide the next.
        const TempDataFolder data;
        if (c.saved != kNone) Preferences::SetInt("SaveSystemLanguage", c.saved);
        Device::overrides.language = c.device;
        LanguageCsv::GetLanguage();
        EXPECT_EQ(LanguageCsv::GetString("KEY"), c.text);
        EXPECT_EQ(Preferences::GetInt("SaveSystemLanguage", kNone), c.savedAfter) << c.text;
    }
}

TEST(Language, TheFirstFileWinsAKeyAndABadFileMergesNothing) {
    LanguageCsv::Reset();
    LanguageCsv::Merge("first", {{.key = "DAY", .english = "d"}});
    LanguageCsv::Merge("second", {{.key = "DAY", .english = "days"}, {.key = "OTHER"}});
    // 49 hours are 2 days and 1 hour. The "d" comes from the first file; had the second won, this
    // would read "2days 01:00".
    EXPECT_EQ(SubUtil::GetTimeString(std::chrono::hours(49)), "2d 01:00");
    // The length counts the rows of the file, including DAY, whose text was not taken.
    EXPECT_EQ(LanguageCsv::data_length.at("second"), 2);

    // A file name may be merged once, and a key may stand once in a file. Neither failed call may
    // leave NEW behind, not even from its first row.
    EXPECT_THROW(LanguageCsv::Merge("second", {{.key = "NEW"}}), TableError);
    EXPECT_THROW(LanguageCsv::Merge("third", {{.key = "NEW"}, {.key = "NEW"}}), TableError);
    EXPECT_FALSE(LanguageCsv::ContainsKey("NEW"));
}

TEST(Language, AMissingKeyIsFatalOnlyWithArguments) {
    FatalReports reports;
    LanguageCsv::Reset();
    LanguageCsv::Merge("file", {{.key = "WAVE", .english = "{0} of {1}"}});
    EXPECT_EQ(LanguageCsv::GetString("WAVE"), "{0} of {1}");
    EXPECT_EQ(LanguageCsv::GetString("WAVE", 2, "three"), "2 of three");
    EXPECT_EQ(LanguageCsv::GetString("PLAIN"), "PLAIN");
    // With arguments, a missing key comes back with its placeholder unfilled, and a fatal report
    // is made.
    EXPECT_EQ(LanguageCsv::GetString("ERROR_{0}", 5), "ERROR_{0}");
    EXPECT_THAT(reports.Take(), testing::ElementsAre("없는 랭기지 파일 : ERROR_{0}"));
}

}  // namespace
}  // namespace vorak
