/*
 * Walks the ranks in table order; a last row with maxTrophy -1 exceeds no count from 0 up, so
 * Last() supplies it.
 */
#include "tables/pvp/PvPRankCsv.h"

namespace vorak {

const PvPRankCsv::Data& PvPRankCsv::GetCurrentRankData(int trophy) {
    const Data* rank = FindFirst([&](const Data& row) { return row.maxTrophy > trophy; });
    return rank ? *rank : Last();
}

}  // namespace vorak
