// The trophy ranks of the survival mode.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct PvPRank {
    int id{};  // counts from 1 without gaps
    int minTrophy{};
    int maxTrophy{};  // where the next rank begins; -1 on the last
    int gachaId{};
    int rank{};
    int subRank{};
    bool isBig{};
    int rewardWeight{};
};

}  // namespace csv

class PvPRankCsv : public Table<PvPRankCsv, csv::PvPRank> {
public:
    // The first rank that ends above `trophy`; the last one when none does.
    static const Data& GetCurrentRankData(int trophy);
};

}  // namespace vorak
