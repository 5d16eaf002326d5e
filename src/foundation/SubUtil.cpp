#include "foundation/SubUtil.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/BuildSetting.h"
#include "foundation/Strings.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/WallClock.h"

namespace vorak {
namespace {

constexpr const char* kTimerIcon = "<sprite name=shop_timer>";

[[noreturn]] void RejectCell(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

bool IsIntList(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), [](const Json& item) {
               return item.is_number_integer() && item.get<double>() == item.get<int>();
           });
}

// Without `columns` the grid is as wide as its longest row.
IntGrid ParseGrid(std::string_view text, std::optional<int> columns) {
    if (text.empty()) return {};
    const Json rows = Json::parse(text, nullptr, false);
    if (!rows.is_array() || !std::all_of(rows.begin(), rows.end(), IsIntList)) RejectCell(text, "a list of int lists");
    if (rows.empty()) return {};

    int longest = 0;
    for (const Json& row : rows) longest = std::max(longest, static_cast<int>(row.size()));
    if (columns && longest > *columns) RejectCell(text, fmt::format("a list of rows of at most {} ints", *columns));

    IntGrid grid(static_cast<int>(rows.size()), columns.value_or(longest));
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) grid.At(row, column) = rows[row][column];
    }
    return grid;
}

bool Between(char32_t ch, char32_t first, char32_t last) {
    return ch >= first && ch <= last;
}

// From 0 to 1, both included.
float RandomUnit() {
    constexpr int kSteps = 1 << 23;
    return static_cast<float>(Crypto::RandomBelow(kSteps + 1)) / kSteps;
}

}  // namespace

void SubUtil::LogError(std::string_view log) {
    const std::string message(log);
    // Set before anything is shown or logged, so that nothing below can raise a second box.
    const bool first = !m_isError.exchange(true);
    errorReported.Emit(message);
    if (!first) return;

    const std::string text = ErrorLog_Infomation() + message;
    Log::Write({BuildSetting::isUseDebugLog ? LogType::Error : LogType::Warning, text});
    fatalErrorRaised.Emit(text);
}

std::string SubUtil::ErrorLog_Infomation() {
    return Format("{0}\n[{1}]\n", localize("CLIENT_ERROR_MSG"), ConvertUtcToLocal(GetServerTime()));
}

int SubUtil::GetCurrentUnixTime() {
    return GetUnixTime(std::chrono::time_point_cast<std::chrono::seconds>(WallClock::Now()));
}

DateTime SubUtil::ConvertUtcToLocal(int unixTime) {
    const DateTime utc = GetDateTimeFromUnixTime(unixTime);
    return utc + WallClock::LocalOffset(utc);
}

bool SubUtil::CheckPeriod(int start, int endTime) {
    const int now = GetServerTime();
    return (start == 0 && endTime == 0) || (start <= now && now <= endTime);
}

std::string SubUtil::GetRemainTimeString(int endUnixTime, bool showRemainText) {
    const std::string remaining = GetTimeString(std::chrono::seconds(std::int64_t{endUnixTime} - GetServerTime()));
    return kTimerIcon + (showRemainText ? localize("REMAIN_TIME") + " " : "") + remaining;
}

std::string SubUtil::GetTimeString(std::chrono::milliseconds timeSpan) {
    if (timeSpan.count() <= 0) return "--:--:--";
    const auto days = std::chrono::floor<std::chrono::days>(timeSpan);
    const std::chrono::hh_mm_ss rest(timeSpan - days);
    const std::string hoursAndMinutes = fmt::format("{:02}:{:02}", rest.hours().count(), rest.minutes().count());
    if (days.count() == 0) return fmt::format("{}:{:02}", hoursAndMinutes, rest.seconds().count());
    return fmt::format("{}{} {}", days.count(), localize("DAY"), hoursAndMinutes);
}

std::string SubUtil::GetTimeString_FromMilliSecond(int milliSeconds) {
    const std::chrono::hh_mm_ss time{std::chrono::milliseconds(milliSeconds)};
    return fmt::format("{}{:02}:{:02}:{:03}", kTimerIcon, time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

Color SubUtil::GetHexColor(std::string_view hex) {
    const std::string digits = Strings::Replace(Strings::Replace(hex, "0x", ""), "#", "");
    if (digits.size() < 6) throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
    const auto byte = [&](std::size_t index) { return HexToDec(digits.substr(2 * index, 2)); };
    const Color color = GetFloatColor(byte(0), byte(1), byte(2));
    return digits.size() == 8 ? color.WithAlpha(static_cast<float>(byte(3)) / 255) : color;
}

Color SubUtil::GetFloatColor(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255};
}

std::string SubUtil::DecToHex(int dec) {
    return fmt::format("{:X}", static_cast<unsigned>(dec));
}

int SubUtil::HexToDec(std::string_view hex) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not hexadecimal", hex));
    }
    return static_cast<int>(value);
}

std::optional<std::vector<int>> SubUtil::GetIntOneArrayStr(std::string_view strArray) {
    const Json list = strArray.empty() ? Json() : Json::parse(strArray, nullptr, false);
    if (list.is_null()) return std::nullopt;
    if (!IsIntList(list)) RejectCell(strArray, "a list of ints");
    return list.get<std::vector<int>>();
}

std::optional<std::vector<float>> SubUtil::GetFloatOneArrayStr(std::string_view strArray) {
    const Json list = strArray.empty() ? Json() : Json::parse(strArray, nullptr, false);
    if (list.is_null()) return std::nullopt;
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), std::mem_fn(&Json::is_number))) {
        RejectCell(strArray, "a list of numbers");
    }
    return list.get<std::vector<float>>();
}

IntGrid SubUtil::GetIntTwoArrayStr(std::string_view strArray) {
    return ParseGrid(strArray, std::nullopt);
}

IntGrid SubUtil::GetIntTwoArrayStr_FixedSize(std::string_view strArray, int size) {
    return ParseGrid(strArray, size);
}

bool SubUtil::NickNameCheck(std::string_view str) {
    return std::ranges::all_of(Strings::Decode(str), [](char32_t ch) {
        return ch == ' ' || IsKorean(ch) || IsEnglish(ch) || IsNumeric(ch) || IsChinese(ch) || IsJapanese(ch);
    });
}

bool SubUtil::IsKorean(char32_t ch) {
    return Between(ch, 0xAC00, 0xD7AF);
}

bool SubUtil::IsEnglish(char32_t ch) {
    return Between(ch, 'A', 'Z') || Between(ch, 'a', 'z');
}

bool SubUtil::IsNumeric(char32_t ch) {
    return Between(ch, '0', '9');
}

bool SubUtil::IsChinese(char32_t ch) {
    return Between(ch, 0x4E00, 0x9FFF) || Between(ch, 0x3400, 0x4DBF) || Between(ch, 0xF900, 0xFAFF);
}

bool SubUtil::IsJapanese(char32_t ch) {
    return Between(ch, 0x3040, 0x30FF);
}

Bytes SubUtil::EncryptStringToBytes(std::string_view plainText) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    return Crypto::EncryptAes(AsBytes(plainText), Settings::GetString("cipher.key"),
                              Settings::GetString("cipher.vector"));
}

std::string SubUtil::DecryptStringFromBytes(std::span<const std::uint8_t> cipherText) {
    if (cipherText.empty()) {
        LogError("cipherText Error : Bytes");
        return "";
    }
    const Bytes plain =
        Crypto::DecryptAes(cipherText, Settings::GetString("cipher.key"), Settings::GetString("cipher.vector"));
    return Strings::FromBytes({reinterpret_cast<const char*>(plain.data()), plain.size()});
}

std::string SubUtil::EncryptToBase64(std::string_view plainText) {
    return Crypto::ToBase64(EncryptStringToBytes(plainText));
}

std::string SubUtil::DecryptFromBase64(std::string_view base64) {
    return DecryptStringFromBytes(Crypto::FromBase64(base64));
}

float SubUtil::Choose(std::span<const float> probs) {
    float rest = RandomUnit() * std::accumulate(probs.begin(), probs.end(), 0.0f);
    int index = 0;
    for (; index < std::ssize(probs) - 1 && rest >= probs[index]; ++index) rest -= probs[index];
    return static_cast<float>(index);
}

bool SubUtil::CheckChace(float value) {
    return RandomUnit() < value || value == 1;
}

Bytes SubUtil::CombineByte(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace vorak
