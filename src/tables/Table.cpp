/*
 * Builds the one message for a missing row, which ReportMissingRow logs and Table::At throws as a
 * TableError.
 */
#include "tables/Table.h"

#include "foundation/SubUtil.h"

namespace vorak::csv {

std::string MissingRowText(std::string_view table, std::string_view key) {
    return fmt::format("{} 테이블에서 없는 값 참조: {}", table, key);
}

void ReportMissingRow(std::string_view table, std::string_view key) {
    SubUtil::LogError(MissingRowText(table, key));
}

}  // namespace vorak::csv
