// Helpers of the whole game: the fatal error path, the server clock, countdown texts, table cells and the text cipher.
#pragma once

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Arithmetic.h"
#include "foundation/Format.h"
#include "foundation/IntGrid.h"
#include "platform/Color.h"
#include "platform/Crypto.h"
#include "platform/Signal.h"

namespace vorak {

class SubUtil {
public:
    // Reports a failure that the game cannot recover from, and returns. Only the first report of a process is shown.
    static void LogError(std::string_view log);
    static std::string ErrorLog_Infomation();
    static void QuitApp() { quitRequested.Emit(); }

    // The first report, with its header: the text of the error box.
    static inline Signal<const std::string&> fatalErrorRaised;
    // The bare message of every report, for those who have no box to show: the server and the tests.
    static inline Signal<const std::string&> errorReported;
    static inline Signal<> quitRequested;
    static inline std::atomic<bool> m_isError = false;

    // Times are seconds since 1970 UTC.
    static int GetServerTime() { return WrapAdd(GetCurrentUnixTime(), m_iDiffServerTime); }
    static int GetCurrentUnixTime();
    static int GetUnixTime(DateTime time) { return Wrap(time.time_since_epoch().count()); }
    static DateTime GetDateTimeFromUnixTime(int unixTime) { return DateTime(std::chrono::seconds(unixTime)); }
    static DateTime ConvertUtcToLocal(int unixTime);
    // Two zeros stand for "always".
    static bool CheckPeriod(int start, int endTime);

    // The server's clock minus the device's, learnt at login.
    static inline int m_iDiffServerTime = 0;

    static std::string GetRemainTimeString(int endUnixTime, bool showRemainText);
    static std::string GetTimeString(std::chrono::milliseconds timeSpan);
    static std::string GetTimeString_FromMilliSecond(int milliSeconds);

    // Where the texts above come from. The language table plugs itself in; until then a key shows as itself.
    static inline std::string (*localize)(const std::string& key) = [](const std::string& key) { return key; };

    static constexpr float CalcPercentage(int value) { return Percent(value); }
    static int RoundToInt(float value) { return vorak::RoundToInt(value); }

    // Six or eight hexadecimal digits, with or without "#" or "0x". Any other text throws std::invalid_argument.
    static Color GetHexColor(std::string_view hex);
    static Color GetFloatColor(int r, int g, int b);
    static std::string DecToHex(int dec);
    static int HexToDec(std::string_view hex);

    // JSON array cells. Text of another shape throws std::invalid_argument. The empty text and null give no list.
    static std::optional<std::vector<int>> GetIntOneArrayStr(std::string_view strArray);
    static std::optional<std::vector<float>> GetFloatOneArrayStr(std::string_view strArray);
    static IntGrid GetIntTwoArrayStr(std::string_view strArray);
    static IntGrid GetIntTwoArrayStr_FixedSize(std::string_view strArray, int size);

    // Whether every character may be part of a nickname.
    static bool NickNameCheck(std::string_view str);
    static bool IsKorean(char32_t ch);
    static bool IsEnglish(char32_t ch);
    static bool IsNumeric(char32_t ch);
    static bool IsChinese(char32_t ch);
    static bool IsJapanese(char32_t ch);

    // The cipher of the web bodies and table files. The empty text throws std::invalid_argument; damaged or wrongly
    // keyed bytes throw CryptoError; no bytes at all are a fatal report.
    static Bytes EncryptStringToBytes(std::string_view plainText);
    static std::string DecryptStringFromBytes(std::span<const std::uint8_t> cipherText);
    // The same, framed as Base64 text, which is how every caller carries it.
    static std::string EncryptToBase64(std::string_view plainText);
    static std::string DecryptFromBase64(std::string_view base64);

    template <class T>
    static void Swap(std::vector<T>& list, int from, int to) {
        std::swap(list.at(from), list.at(to));
    }
    static IntGrid CloneArray(const IntGrid& orgArray) { return orgArray; }
    template <class T>
    static std::vector<T> ResizeArray(std::vector<T> oldArray, int newSize) {
        oldArray.resize(newSize);
        return oldArray;
    }
    static Bytes CombineByte(Bytes a, const Bytes& b);

    // These three never draw from a battle's generator. Choose gives the index of a weight, drawn by weight.
    static float Choose(std::span<const float> probs);
    static bool CheckChace(float value);
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int from = Crypto::RandomBelow(count);
            Swap(list, from, Crypto::RandomBelow(count));
        }
    }

    // The direction from one point to another, in degrees.
    template <class Point>
    static float GetAngle(const Point& vStart, const Point& vEnd) {
        constexpr float kDegreesPerRadian = 57.29578f;
        return std::atan2(vEnd.y - vStart.y, vEnd.x - vStart.x) * kDegreesPerRadian;
    }
};

}  // namespace vorak
