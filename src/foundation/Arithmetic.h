// The arithmetic on which both clients of a match must agree, defined for every input.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vorak {

// 32-bit arithmetic that wraps around on overflow.
constexpr int Wrap(std::int64_t value) {
    return static_cast<int>(value);
}
constexpr int WrapAdd(int a, int b) {
    return Wrap(std::int64_t{a} + b);
}
constexpr int WrapSub(int a, int b) {
    return Wrap(std::int64_t{a} - b);
}
constexpr int WrapMul(int a, int b) {
    return Wrap(std::int64_t{a} * b);
}
// Truncates toward zero. Throws std::domain_error for a divisor of 0.
constexpr int WrapDiv(int a, int b) {
    if (b == 0) throw std::domain_error("Division by zero");
    return Wrap(std::int64_t{a} / b);
}

// Truncates toward zero. Values out of range stop at the nearest int, and not-a-number gives 0.
constexpr int TruncToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}
inline int FloorToInt(double value) {
    return TruncToInt(std::floor(value));
}
// Halves go away from zero.
inline int RoundToInt(double value) {
    return TruncToInt(std::round(value));
}

// A whole percent as a single-precision factor: 7 gives 0.07f.
constexpr float Percent(int percent) {
    return static_cast<float>(percent * 0.01);
}
// That percentage of `amount`, multiplied in single precision and truncated.
constexpr int PercentOf(int percent, int amount) {
    return TruncToInt(Percent(percent) * static_cast<float>(amount));
}

}  // namespace vorak
