// Fills the tables for a test: from a few lines of text, or with the game's real data.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tables/Table.h"

namespace vorak {

// Drops blank lines and each line's indentation, so that a table can be a raw string among the code.
std::string Unindent(std::string_view text);

// Replaces a table's rows. Columns that the test does not care about may be left out:
//
//     LoadTable<MonsterCsv>(R"(
//         monsterId;hp;startSkillCondition
//         int;float;int[]
//         1;100;[3,4])");
//
// Rows can also be given as records: MonsterCsv::SetRows({{.monsterId = 1, .hp = 100}}).
template <class Csv>
void LoadTable(std::string_view text) {
    Csv::SetRows(CsvReader::Read<typename Csv::Data>(Unindent(text), Csv::Name()));
}

// Adds or replaces global constants.
void SetGlobals(const std::map<std::string, std::string>& values);
// Adds or replaces texts, the same in every language.
void SetTexts(const std::map<std::string, std::string>& texts);

// The real tables and texts, from assets/.
void LoadBuiltInTables();

}  // namespace vorak
