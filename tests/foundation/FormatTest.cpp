/*
 * Pins down the placeholder syntax of Format by comparing filled patterns with expected text, then
 * tries patterns that must throw FormatError.
 */
#include "foundation/Format.h"

#include "foundation/EInt32.h"

namespace vorak {
namespace {

TEST(Format, FillsPlaceholders) {
    const DateTime time{std::chrono::seconds(1'700'000'000)};
    // Width counts characters, not bytes: the three-byte 한 still gets two blanks in a field of 3.
    // Rounding 2.5 to no decimals gives 3, and -0.01 rounded to one decimal loses its minus sign.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}/{0}/{1}", EInt32(3), "x"), "x/3/x"},
        {Format("{{{0}}} {1}", std::string("{0}"), 0.07f), "{{0}} 0.07"},
        {Format("[{0,3}][{0,-3}]", "한"), "[  한][한  ]"},
        {Format("{0:N0} {1:N0} {2:N0}", 1234567, -123456, 0), "1,234,567 -123,456 0"},
        {Format("{0:F2} {1:F0} {2:F1}", 0.05f, 2.5, -0.01), "0.05 3 0.0"},
        {Format("{0:D3} {0:00} {1:0.##} {2:0.##}", 7, 1.5f, 2), "007 07 1.5 2"},
        {Format("{0:HH:mm} {0}", time), "22:13 2023-11-14 22:13:20"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesWhatItCannotFill) {
    // With one argument the highest index is 0, so {1} is already out of range.
    for (const char* pattern : {"{1}", "{-1}", "{0", "0}", "{}", "{name}", "{0,x}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 5), FormatError) << pattern;
    }
}

}  // namespace
}  // namespace vorak
