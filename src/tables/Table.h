// What all table classes share: the rows by key in file order, loading, and the guarded lookup. A row is a plain record
// whose fields are named like the file's columns, the key first.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include "tables/CsvManager.h"

namespace vorak {

// A failure that ends the load, or the operation that made the lookup.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace csv {

std::string MissingRowText(std::string_view table, std::string_view key);
void ReportMissingRow(std::string_view table, std::string_view key);

template <class Row>
std::vector<Row> RequireRows(const std::string& tableName) {
    auto rows = CsvManager::TableLoad<Row>(tableName);
    if (!rows) throw TableError(fmt::format("The table {} could not be read", tableName));
    return std::move(*rows);
}

template <class Key, class Row>
tsl::ordered_map<Key, Row> IndexRows(std::vector<Row> rows, std::string_view table) {
    tsl::ordered_map<Key, Row> index;
    index.reserve(rows.size());
    for (Row& row : rows) {
        const Key key = KeyOf(row);
        if (!index.try_emplace(key, std::move(row)).second) {
            throw TableError(fmt::format("{} has the key {} twice", table, key));
        }
    }
    return index;
}

}  // namespace csv

// A table that computes something while it loads declares a SetRows of its own.
template <class Self, class Row, class Key = int>
class Table {
public:
    using Data = Row;

    // Replaces the rows with those of the file. Throws TableError, and keeps the old rows, when the file cannot be read
    // or holds a key twice.
    static void SetData(const std::string& tableName) { Self::SetRows(csv::RequireRows<Row>(tableName)); }
    static void SetRows(std::vector<Row> rows) { data = csv::IndexRows<Key>(std::move(rows), Name()); }

    // A missing key is a fatal report and gives an empty row. References hold until the next load.
    static const Row& GetData(const Key& key) {
        if (const Row* row = Find(key)) return *row;
        csv::ReportMissingRow(Name(), fmt::to_string(key));
        static const Row empty{};
        return empty;
    }
    // A missing key throws TableError.
    static const Row& At(const Key& key) {
        if (const Row* row = Find(key)) return *row;
        throw TableError(csv::MissingRowText(Name(), fmt::to_string(key)));
    }
    static const Row* Find(const Key& key) {
        const auto found = data.find(key);
        return found == data.end() ? nullptr : &found->second;
    }
    static bool Exist(const Key& key) { return data.contains(key); }

    template <class Predicate>
    static const Row* FindFirst(Predicate matches) {
        for (const auto& entry : data) {
            if (matches(entry.second)) return &entry.second;
        }
        return nullptr;
    }
    template <class Predicate>
    static std::vector<Row> FindAll(Predicate matches) {
        std::vector<Row> rows;
        for (const auto& entry : data) {
            if (matches(entry.second)) rows.push_back(entry.second);
        }
        return rows;
    }
    // The last row of the file. Throws TableError when there is none.
    static const Row& Last() {
        if (data.empty()) throw TableError(fmt::format("{} has no rows", Name()));
        return data.back().second;
    }

    static constexpr std::string_view Name() { return csv::ClassName<Self>(); }

    static inline tsl::ordered_map<Key, Row> data;
};

// A table that also offers its rows as a list.
template <class Self, class Row>
class ListedTable : public Table<Self, Row> {
public:
    static void SetRows(std::vector<Row> rows) {
        Table<Self, Row>::SetRows(rows);
        list = std::move(rows);
    }

    static inline std::vector<Row> list;
};

}  // namespace vorak
