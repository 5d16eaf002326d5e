/*
 * Copies the points column of one season's grid into a map keyed by step, counted from 0.
 */
#include "tables/progress/SeasonPassCsv.h"

namespace vorak {

tsl::ordered_map<int, int> SeasonPassCsv::GetLevelTable(int tableId) {
    const IntGrid& steps = At(tableId).rewardInfo;
    tsl::ordered_map<int, int> table;
    for (int step = 0; step < steps.Rows(); ++step) table.emplace(step, steps.At(step, kPoints));
    return table;
}

}  // namespace vorak
