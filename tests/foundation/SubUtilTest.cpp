/*
 * Covers a set of static helpers: the fatal report, countdown texts, colours, integer arrays
 * written as text, the nickname rule and the cipher. Several of them depend on shared static
 * state, such as the clock, the server time difference, the debug flag and the cipher settings, so
 * a test sets what it needs before it calls. FatalReports collects the reports that a test
 * provokes, and Take hands them over for comparison.
 */
#include "foundation/SubUtil.h"

#include "foundation/BuildSetting.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/WallClock.h"
#include "support/foundation/FatalReports.h"

namespace vorak {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(FatalError, OnlyTheFirstReportIsShownAndLogged) {
    FatalReports reports;
    // KST-9 is POSIX notation for nine hours ahead of UTC, so 86400 plus 61 seconds of server
    // difference prints as 09:01:01 on 2 January.
    setenv("TZ", "KST-9", 1);
    WallClock::SetUnixTime(86400);
    SubUtil::m_iDiffServerTime = 61;
    BuildSetting::isUseDebugLog = true;
    std::vector<std::string> shown;
    int logged = 0;
    const Connection box = SubUtil::fatalErrorRaised.Connect([&](const std::string& text) { shown.push_back(text); });
    const Connection forwarder = Log::written.Connect([&](const LogEntry& entry) {
        ++logged;
        // Reporting from inside the log handler tests re-entry: the nested report is collected but
        // neither shown nor logged, otherwise this handler would call itself without end.
        if (entry.type == LogType::Error) SubUtil::LogError("forwarded");
    });

    SubUtil::LogError("first");
    SubUtil::LogError("second");
    EXPECT_THAT(shown, ElementsAre("CLIENT_ERROR_MSG\n[1970-01-02 09:01:01]\nfirst"));
    EXPECT_EQ(logged, 1);
    EXPECT_THAT(reports.Take(), ElementsAre("first", "forwarded", "second"));
}

TEST(Countdown, FollowsTheServerClock) {
    WallClock::SetUnixTime(1000);
    WallClock::Advance(10s);
    SubUtil::m_iDiffServerTime = 3600;
    // 1000 set, 10 advanced and 3600 of server difference.
    const int now = 4610;
    // From 86400 seconds on, the text switches to days, hours and minutes: 1054799 is 12 days and
    // 17999 seconds, so 04:59:59 is shown as 04:59.
    const std::pair<int, std::string> cases[] = {
        {-5, "--:--:--"},    {0, "--:--:--"},       {59, "00:00:59"},
        {86399, "23:59:59"}, {86400, "1DAY 00:00"}, {1054799, "12DAY 04:59"},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(SubUtil::GetRemainTimeString(now + left, false), "<sprite name=shop_timer>" + text);
    }
    EXPECT_EQ(SubUtil::GetRemainTimeString(0, true), "<sprite name=shop_timer>REMAIN_TIME --:--:--");
    EXPECT_EQ(SubUtil::GetTimeString_FromMilliSecond(3'725'004), "<sprite name=shop_timer>02:05:004");
}

TEST(HexColor, TakesAlphaOnlyFromEightDigits) {
    EXPECT_EQ(SubUtil::GetHexColor("#FF000080"), Color::Rgb(0xFF0000).WithAlpha(128 / 255.0f));
    // A single seventh digit is no alpha pair, so the result is the plain six-digit colour.
    for (const char* text : {"0xffae00", "FFAE00FF", "FFAE001"})
        EXPECT_EQ(SubUtil::GetHexColor(text), Color::Rgb(0xFFAE00));
    for (const char* text : {"FFAE0", "FFAEG0"}) EXPECT_THROW(SubUtil::GetHexColor(text), std::invalid_argument);
}

TEST(ArrayCells, FillShortRowsAndRefuseOtherShapes) {
    EXPECT_EQ(SubUtil::GetIntTwoArrayStr("[[1],[2,3,-4]]"), (IntGrid{{1, 0, 0}, {2, 3, -4}}));
    EXPECT_EQ(SubUtil::GetIntTwoArrayStr_FixedSize("[[1,2]]", 3), (IntGrid{{1, 2, 0}}));
    EXPECT_EQ(SubUtil::GetIntTwoArrayStr_FixedSize("[]", 3), IntGrid());
    EXPECT_FALSE(SubUtil::GetIntOneArrayStr(""));
    EXPECT_EQ(SubUtil::GetIntOneArrayStr("[]"), std::vector<int>());
    // 2147483648 is one more than an int can hold and must be refused, not wrapped to a negative
    // number.
    for (const char* text : {"5", "[1.5]", "[1,", "[[1]]", "[2147483648]"}) {
        EXPECT_THROW(SubUtil::GetIntOneArrayStr(text), std::invalid_argument) << text;
    }
    for (const char* text : {"null", "[null]", "[1]", "[[1,2,3,4]]"}) {
        EXPECT_THROW(SubUtil::GetIntTwoArrayStr_FixedSize(text, 3), std::invalid_argument) << text;
    }
    // The grid has four cells but only two columns, so the column must be checked on its own and
    // not merely against the cell count.
    EXPECT_THROW((IntGrid{{1, 2}, {3, 4}}.At(0, 2)), std::out_of_range);
}

TEST(Nickname, AllowsOnlyLettersDigitsAndBlanks) {
    for (const char* name : {"", "Two words9", "용사ひらカタ漢"}) EXPECT_TRUE(SubUtil::NickNameCheck(name)) << name;
    // The last two are broken UTF-8: a Korean character without its third byte, and an overlong
    // form of the letter A that a lenient decoder would let through.
    for (const char* name : {"a_b", "a-b", "😀", "ㄱ", "é", "Ａ", "\xEA\xB0", "\xC1\x81"}) {
        EXPECT_FALSE(SubUtil::NickNameCheck(name)) << name;
    }
}

TEST(Cipher, AgreesWithAnIndependentEncryption) {
    // Made with "openssl enc -aes-128-cbc -base64" and the default key and vector.
    const char* encrypted = "5FaFWiIWr4VzS9q+GT/dvmNSoa15mezQQxhKcHl7CMg=";
    EXPECT_EQ(SubUtil::EncryptToBase64("{\"name\":\"용사\"}"), encrypted);
    EXPECT_EQ(SubUtil::DecryptFromBase64(encrypted), "{\"name\":\"용사\"}");

    // The new key has 16 characters, as AES-128 needs, so the failure comes from the wrong key and
    // not from its length. Load then restores the default key for later tests.
    Settings::Set("cipher.key", "another key here");
    EXPECT_THROW(SubUtil::DecryptFromBase64(encrypted), CryptoError);
    Settings::Load();
}

TEST(Cipher, DecodesByTheByteOrderMarkAndMendsBadText) {
    using namespace std::string_literals;
    // The UTF-32 little-endian mark begins with the same two bytes as the UTF-16 one, so the
    // longer mark has to be recognised first. A byte that fits no character becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBFhi", "hi"},    {"\xFF\xFEh\0\x3D\xD8\x00\xDE"s, "h😀"},
        {"\xFE\xFF\xAC\x00"s, "가"}, {"\xFF\xFE\0\0h\0\0\0"s, "h"},
        {"x\xFFy", "x\uFFFDy"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SubUtil::DecryptFromBase64(SubUtil::EncryptToBase64(bytes)), text);
}

TEST(Cipher, RefusesEmptyAndPartialInput) {
    FatalReports reports;
    EXPECT_THROW(SubUtil::EncryptStringToBytes(""), std::invalid_argument);
    // AES works in blocks of 16 bytes, so 17 cannot be a complete cipher text.
    EXPECT_THROW(SubUtil::DecryptStringFromBytes(Bytes(17)), CryptoError);
    EXPECT_EQ(SubUtil::DecryptStringFromBytes({}), "");
    EXPECT_THAT(reports.Take(), ElementsAre(testing::StartsWith("cipherText Error : ")));
}

}  // namespace
}  // namespace vorak
