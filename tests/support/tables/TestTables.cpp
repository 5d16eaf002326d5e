/*
 * Writes straight into the tables' static data, so what one test sets stays for the next in the
 * same process until it is replaced.
 */
#include "support/tables/TestTables.h"

#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

std::string Unindent(std::string_view text) {
    std::string lines;
    for (const std::string_view line : Strings::SplitViews(text, '\n')) {
        // The blank line after a raw string's opening goes, so the header comes first; "    1;100"
        // becomes "1;100" and a newline.
        if (const auto trimmed = Strings::Trim(line); !trimmed.empty()) lines.append(trimmed).append("\n");
    }
    return lines;
}

void SetGlobals(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) GlobalCsv::data[key] = {key, value};
}

void SetTexts(const std::map<std::string, std::string>& texts) {
    for (const auto& [key, text] : texts)
        LanguageCsv::data[key] = {key, text, text, text, text, text, text, text, text};
    SubUtil::localize = LanguageCsv::GetString;
}

void LoadBuiltInTables() {
    CsvManager::LoadBuiltIn();
}

}  // namespace vorak
