// The reward track of each season pass.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct SeasonPass {
    int seasonId{};
    IntGrid rewardInfo;  // a row to a step; the last row is the repeatable bonus chest
};

}  // namespace csv

class SeasonPassCsv : public Table<SeasonPassCsv, csv::SeasonPass> {
public:
    // The columns of rewardInfo.
    static constexpr int kPremiumBox = 0;
    static constexpr int kNormalBox = 1;
    static constexpr int kPoints = 2;

    // From step to the points needed to pass it, the bonus chest included.
    static tsl::ordered_map<int, int> GetLevelTable(int tableId);
};

}  // namespace vorak
