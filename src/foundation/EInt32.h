// The integer of the gameplay counters. It converts to and from int, and its arithmetic wraps around.
#pragma once

#include <concepts>

#include <fmt/format.h>

#include "foundation/Arithmetic.h"

namespace vorak {

// Converts implicitly both ways, so it can stand where an int does. Changes go through the Wrap
// functions, which keeps overflow defined: 2147483647 plus 1 gives -2147483648.
class EInt32 {
public:
    constexpr EInt32(int value = 0) : value_(value) {}
    constexpr operator int() const { return value_; }

    constexpr EInt32& operator+=(int other) { return *this = WrapAdd(value_, other); }
    constexpr EInt32& operator-=(int other) { return *this = WrapSub(value_, other); }
    constexpr EInt32& operator*=(int other) { return *this = WrapMul(value_, other); }
    // Throws std::domain_error for a divisor of 0 and leaves the counter unchanged.
    constexpr EInt32& operator/=(int other) { return *this = WrapDiv(value_, other); }
    constexpr EInt32& operator++() { return *this += 1; }
    constexpr EInt32& operator--() { return *this -= 1; }
    // Recovers the old value by stepping back from the new one. This holds at the limit too, as
    // both steps wrap.
    constexpr int operator++(int) { return WrapSub(++*this, 1); }
    constexpr int operator--(int) { return WrapAdd(--*this, 1); }
    constexpr int operator-() const { return WrapSub(0, value_); }

private:
    int value_;
};

// Only ints and counters meet in these operators; with a float, a counter is simply an int.
template <class A, class B>
concept CounterOperands = (std::same_as<A, EInt32> && (std::same_as<B, EInt32> || std::same_as<B, int>)) ||
                          (std::same_as<A, int> && std::same_as<B, EInt32>);

// Without these templates, a sum of counters would convert to int and use the built-in operator,
// whose overflow is undefined. The result is a plain int.
template <class A, class B>
    requires CounterOperands<A, B>
constexpr int operator+(A a, B b) {
    return WrapAdd(a, b);
}
template <class A, class B>
    requires CounterOperands<A, B>
constexpr int operator-(A a, B b) {
    return WrapSub(a, b);
}
template <class A, class B>
    requires CounterOperands<A, B>
constexpr int operator*(A a, B b) {
    return WrapMul(a, b);
}
template <class A, class B>
    requires CounterOperands<A, B>
constexpr int operator/(A a, B b) {
    return WrapDiv(a, b);
}

// The JSON type is a template parameter, so this header needs no JSON library. A counter is stored
// as a plain number.
template <class JsonValue>
void to_json(JsonValue& json, const EInt32& value) {
    json = static_cast<int>(value);
}
template <class JsonValue>
void from_json(const JsonValue& json, EInt32& value) {
    value = json.template get<int>();
}

}  // namespace vorak

// Inherits the int formatter, so a counter accepts the same format specifications as an int.
template <>
struct fmt::formatter<vorak::EInt32> : fmt::formatter<int> {};
