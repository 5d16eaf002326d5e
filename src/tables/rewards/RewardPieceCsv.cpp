/*
 * Adds a rank bonus to the amounts of a reward piece, working on a copy so that the table row
 * stays unchanged.
 */
#include "tables/rewards/RewardPieceCsv.h"

#include "foundation/Arithmetic.h"
#include "tables/pvp/PvPRankCsv.h"

namespace vorak {

RewardPieceCsv::Data RewardPieceCsv::GetData(int id, std::optional<int> trophy) {
    Data piece = Table::GetData(id);
    // A piece without a weight needs neither trophies nor ranks.
    if (piece.weightValue == 0) return piece;
    if (!trophy || PvPRankCsv::data.empty()) {
        csv::ReportMissingRow(Name(), std::to_string(id));
        // The default piece has max 0, which rolls to no reward.
        return {};
    }
    // Both ends shift by the same bonus: weightValue 0.5 at rewardWeight 10 turns 2 to 4 into 7 to
    // 9.
    const float bonus = piece.weightValue * static_cast<float>(PvPRankCsv::GetCurrentRankData(*trophy).rewardWeight);
    piece.max = RoundToInt(bonus + static_cast<float>(piece.max));
    piece.min = RoundToInt(bonus + static_cast<float>(piece.min));
    return piece;
}

}  // namespace vorak
