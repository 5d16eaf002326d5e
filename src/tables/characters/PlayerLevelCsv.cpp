/*
 * Keeps the account's level curve and does the exp arithmetic on it.
 */
#include "tables/characters/PlayerLevelCsv.h"

#include "foundation/Arithmetic.h"

namespace vorak {

void PlayerLevelCsv::SetRows(std::vector<Data> rows) {
    Table::SetRows(std::move(rows));
    MAX_LEVEL = Last().level;
}

tsl::ordered_map<int, int> PlayerLevelCsv::GetLevelTable() {
    tsl::ordered_map<int, int> table;
    for (const auto& [level, row] : data) table.emplace(level, row.nextExp);
    return table;
}

int PlayerLevelCsv::GetTotalExp(int level, int exp) {
    for (const auto& [rowLevel, row] : data) {
        if (rowLevel < level) exp = WrapAdd(exp, row.nextExp);
    }
    return exp;
}

// `nextExp` must come in as the need of `level`; the two move on together. With needs of 100 and
// 120, gaining 250 from 0 exp passes two levels and leaves 30.
void PlayerLevelCsv::GetExpResult(int getExp, int& level, int& exp, int& nextExp) {
    exp = WrapAdd(exp, getExp);
    while (nextExp != kNoNextLevel && exp >= nextExp) {
        exp -= nextExp;
        nextExp = At(++level).nextExp;
    }
    if (nextExp == kNoNextLevel) exp = 0;
}

}  // namespace vorak
