/*
 * Splits table text line by line and writes the cells into record fields through typed pointers.
 * The constructor consumes the first two lines, names and type words, and maps columns to fields
 * by name, so column order in the text is free. After that each NextLine replaces the current
 * cells and OneDataParse converts them, which ties the two calls to that order. The type word
 * picks the parser, and the field's own type decides whether the result fits.
 */
#include "tables/reader/CsvReader.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "platform/Log.h"

namespace vorak {
namespace {

constexpr int kPieceColumns = 3;

// Writes only when the field points to exactly this type. The one widening is int to float: an int
// cell "3" bound for a float field is stored as 3.0, while for a string field the second attempt
// finds no match either and throws.
template <class Value>
void Store(const csv::Field& field, Value value) {
    if (Value* const* target = std::get_if<Value*>(&field)) {
        **target = std::move(value);
        return;
    }
    if constexpr (std::is_same_v<Value, int>) {
        return Store(field, static_cast<float>(value));
    }
    throw std::invalid_argument("the field cannot hold a value of this type");
}

template <class Value>
Value Require(std::optional<Value> value, std::string_view type) {
    if (!value) throw std::invalid_argument(fmt::format("the cell is no {}", type));
    return *value;
}

// False for an unknown type word. Throws std::invalid_argument for a cell that does not convert.
bool Convert(std::string_view type, std::string_view cell, const csv::Field& field) {
    if (type == "string") {
        Store(field, Strings::Replace(cell, "\\n", "\n"));
    } else if (type == "int") {
        Store(field, Require(Strings::ParseInt(cell), type));
    } else if (type == "float") {
        Store(field, Require(Strings::ParseFloat(cell), type));
    } else if (type == "bool") {
        Store(field, Require(Strings::ParseBool(cell), type));
    } else if (type == "int[]") {
        auto list = SubUtil::GetIntOneArrayStr(cell);
        // An IntList field remembers that the parser found no list, so IsAbsent() can tell it from
        // "[]". A plain vector ends up empty in both cases.
        if (std::holds_alternative<IntList*>(field)) {
            Store(field, list ? IntList(std::move(*list)) : IntList::Absent());
        } else {
            Store(field, std::move(list).value_or(std::vector<int>()));
        }
    } else if (type == "int[,]") {
        Store(field, SubUtil::GetIntTwoArrayStr(cell));
    } else if (type == "int[x,3]") {
        Store(field, SubUtil::GetIntTwoArrayStr_FixedSize(cell, kPieceColumns));
    } else {
        return false;
    }
    return true;
}

}  // namespace

CsvReader::CsvReader(std::string_view text, std::string_view csvName, std::span<const std::string_view> fieldNames)
    : rest_(text), csvName_(csvName) {
    // Names and type words are copied into strings because the views in columnData_ are replaced
    // by the next line, and the last of them may point into lastCell_, which is overwritten too.
    if (NextLine()) columnName_.assign(columnData_.begin(), columnData_.end());
    if (NextLine()) columnType_.assign(columnData_.begin(), columnData_.end());
    for (const std::string& name : columnName_) {
        const auto field = std::ranges::find(fieldNames, name);
        // A column that the record does not declare gets nullopt and is skipped later, before its
        // type word is looked at.
        fieldOfColumn_.push_back(field == fieldNames.end() ? std::nullopt
                                                           : std::optional<std::size_t>(field - fieldNames.begin()));
    }
}

bool CsvReader::NextLine() {
    const std::string_view line = rest_.substr(0, rest_.find('\n'));
    // The last line may lack a newline, so the step is capped at what is left: with "ab"
    // remaining, min(3, 2) removes 2.
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    // The name and type lines count too, so the first record is row 3 in a report.
    ++lineNumber_;

    columnData_ = Strings::SplitViews(line, ';');
    if (columnData_.back().find('\r') != std::string_view::npos) {
        // The cell is a view into the text and cannot be edited in place; the cleaned copy lives
        // in lastCell_ to keep the view valid until the next line.
        lastCell_ = Strings::Replace(columnData_.back(), "\r", "");
        columnData_.back() = lastCell_;
    }
    if (!columnData_.front().empty()) return true;
    // Dropping the rest ends the reading for good, even if filled lines follow the empty one.
    rest_ = {};
    return false;
}

void CsvReader::OneDataParse(std::span<const csv::Field> fields) const {
    for (std::size_t column = 0; column < columnName_.size(); ++column) {
        // Read has already appended the record, so leaving early keeps it in the result, with the
        // fields of the remaining columns at their defaults. Cells beyond the named columns are
        // ignored.
        if (column >= columnData_.size()) return Report(column, "the row has no cell for this column");
        const auto field = fieldOfColumn_[column];
        if (!field) continue;
        if (column >= columnType_.size()) return Report(column, "the column has no type word");
        try {
            if (!Convert(columnType_[column], columnData_[column], fields[*field])) {
                // Unlike a cell that fails to convert, an unknown type word costs only this
                // column; the loop goes on with the next.
                Report(column, "정의되지않은 타입 파싱방식");
            }
        } catch (const std::invalid_argument& error) {
            return Report(column, error.what());
        }
    }
}

void CsvReader::Report(std::size_t column, std::string_view failure) const {
    const std::string& name = columnName_[column];
    // The cell may not exist, since a row that is too short is reported here as well.
    const std::string_view cell = column < columnData_.size() ? columnData_[column] : "";
    Log::Warning(fmt::format("{}.csv, row {}, column {} ({}): {}", csvName_, lineNumber_, column + 1, name, failure));
    SubUtil::LogError(
        fmt::format("CSV 파싱 에러 : {}\n컬럼명 : {}\n데이터 : {}\n에러정보 : {}", csvName_, name, cell, failure));
}

}  // namespace vorak
