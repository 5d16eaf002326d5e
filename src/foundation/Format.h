// Composite formatting, as the texts of the language tables use it: "{0}", "{1,4}", "{0:N0}", "{0:HH:mm}", "{{".
// Numbers know N, F and D with a digit count, and pictures such as "00" and "0.##"; dates know yyyy MM dd HH mm ss.
#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vorak {

// A calendar date and time of day without a time zone.
using DateTime = std::chrono::sys_seconds;

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One argument. It only views a text, so it must not outlive the call.
struct FormatArg {
    template <class T>
    FormatArg(const T& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string_view(argument ? "True" : "False");
        } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, DateTime>) {
            value = argument;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            value = std::string_view(argument);
        } else {
            value = static_cast<std::int64_t>(argument);
        }
    }

    std::variant<std::int64_t, float, double, std::string_view, DateTime> value;
};

// Throws FormatError for a malformed pattern or a placeholder without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}

// With thousands separators: 1234567 gives "1,234,567".
inline std::string FormatN0(std::int64_t value) {
    return Format("{0:N0}", value);
}

}  // namespace vorak
