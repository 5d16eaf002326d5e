// Turns the text of a table file into records: a row of names, a row of type words, then one row to a record, with
// ";" between the cells. A cell that does not convert is a fatal report, and the reading goes on with the next row.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tables/reader/Columns.h"

namespace vorak {

class CsvReader {
public:
    template <class Row>
    static std::vector<Row> Read(std::string_view text, std::string_view csvName) {
        static constexpr auto kFieldNames = csv::ColumnNames<Row>();
        std::vector<Row> rows;
        CsvReader reader(text, csvName, kFieldNames);
        while (reader.NextLine()) reader.OneDataParse(csv::FieldsOf(rows.emplace_back()));
        return rows;
    }

private:
    CsvReader(std::string_view text, std::string_view csvName, std::span<const std::string_view> fieldNames);

    // False from the first line on whose first cell is empty.
    bool NextLine();
    void OneDataParse(std::span<const csv::Field> fields) const;
    void Report(std::size_t column, std::string_view failure) const;

    std::string_view rest_;
    std::string_view csvName_;
    int lineNumber_ = 0;
    std::vector<std::string> columnName_;
    std::vector<std::string> columnType_;
    std::vector<std::string_view> columnData_;
    std::string lastCell_;  // the line's last cell, when carriage returns had to be taken out of it
    std::vector<std::optional<std::size_t>> fieldOfColumn_;
};

}  // namespace vorak
