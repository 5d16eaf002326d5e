// Finds the fields of a plain record and their names, so that a table declares each column once: as a field.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/IntGrid.h"
#include "tables/reader/IntList.h"

namespace vorak::csv {

// Where a cell's value goes.
using Field = std::variant<int*, float*, bool*, std::string*, std::vector<int>*, IntList*, IntGrid*>;

namespace detail {

struct AnyValue {
    template <class T>
    operator T() const;
};

// A record has as many fields as the longest list of values that initialises it.
template <class Row, class... Values>
constexpr std::size_t CountFields() {
    if constexpr (requires { Row{Values{}..., AnyValue{}}; }) {
        return CountFields<Row, Values..., AnyValue>();
    } else {
        return sizeof...(Values);
    }
}

template <class Row>
constexpr auto Tie(Row& row) {
    constexpr std::size_t count = CountFields<Row>();
    static_assert(count >= 2 && count <= 13, "add a line below for a record of this many columns");
#define VORAK_TIE(n, ...)             \
    if constexpr (count == n) {       \
        auto& [__VA_ARGS__] = row;    \
        return std::tie(__VA_ARGS__); \
    }
    VORAK_TIE(2, a, b)
    VORAK_TIE(3, a, b, c)
    VORAK_TIE(4, a, b, c, d)
    VORAK_TIE(5, a, b, c, d, e)
    VORAK_TIE(6, a, b, c, d, e, f)
    VORAK_TIE(7, a, b, c, d, e, f, g)
    VORAK_TIE(8, a, b, c, d, e, f, g, h)
    VORAK_TIE(9, a, b, c, d, e, f, g, h, i)
    VORAK_TIE(10, a, b, c, d, e, f, g, h, i, j)
    VORAK_TIE(11, a, b, c, d, e, f, g, h, i, j, k)
    VORAK_TIE(12, a, b, c, d, e, f, g, h, i, j, k, l)
    VORAK_TIE(13, a, b, c, d, e, f, g, h, i, j, k, l, m)
#undef VORAK_TIE
}

// The compiler spells a template's argument out at the end of the function's signature, as in "[T = vorak::CaveCsv]"
// or "[Pointer = &specimen.id]". This takes the last identifier from it.
constexpr std::string_view LastIdentifier(std::string_view signature) {
    signature = signature.substr(0, signature.find_last_not_of(")]") + 1);
    return signature.substr(signature.find_last_of(".: ") + 1);
}

template <class Row>
inline Row specimen{};

template <auto Pointer>
constexpr auto FieldName() {
    return LastIdentifier(__PRETTY_FUNCTION__);
}

}  // namespace detail

// The name of a class without its namespace.
template <class T>
constexpr auto ClassName() {
    return detail::LastIdentifier(__PRETTY_FUNCTION__);
}

template <class Row>
constexpr auto ColumnNames() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{detail::FieldName<&std::get<I>(detail::Tie(detail::specimen<Row>))>()...};
    }(std::make_index_sequence<detail::CountFields<Row>()>());
}

// In the order of ColumnNames.
template <class Row>
auto FieldsOf(Row& row) {
    return std::apply([](auto&... field) { return std::array{Field(&field)...}; }, detail::Tie(row));
}

// A record's key is its first field.
template <class Row>
const auto& KeyOf(const Row& row) {
    return std::get<0>(detail::Tie(row));
}

}  // namespace vorak::csv
