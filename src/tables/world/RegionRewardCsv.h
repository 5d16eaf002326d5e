// The star rewards of each region.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct RegionReward {
    int regionType{};
    IntList rewardId;  // one box to a milestone; 0 for none
};

}  // namespace csv

class RegionRewardCsv : public Table<RegionRewardCsv, csv::RegionReward> {
public:
    static const Data& GetData(int regionType) { return At(regionType); }
};

}  // namespace vorak
