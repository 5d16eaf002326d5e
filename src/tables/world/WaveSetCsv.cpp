/*
 * Picks a wave's sub-events by difficulty and, whenever rows are set, derives the first enraging
 * wave from them.
 */
#include "tables/world/WaveSetCsv.h"

#include "foundation/GameTypes.h"

namespace vorak {

const std::vector<int>& csv::WaveSet::GetSubEvent(int diff) const {
    if (diff == Difficulty::Hard) return subEventValue_Hard;
    if (diff == Difficulty::VeryHard) return subEventValue_VeryHard;
    return subEventValue;
}

void WaveSetCsv::SetRows(std::vector<Data> rows) {
    Table::SetRows(std::move(rows));
    const Data* enraging = FindFirst([](const Data& row) { return !row.turnEvent.empty(); });
    // Writing 0 as well clears what an earlier set of rows left.
    firstEnrageWave = enraging ? enraging->id : 0;
}

}  // namespace vorak
