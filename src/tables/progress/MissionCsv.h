// The daily and season missions.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Mission {
    int id{};  // the thousands are the period: 1 daily, 2 season
    bool useStatus{};
    int checkType{};  // 1 counts only in exploration, 2 only against players, any other everywhere
    int type{};
    int clearCount{};
    int rewardId{};
    int rewardCount{};
    std::string resName;
};

}  // namespace csv

class MissionCsv : public Table<MissionCsv, csv::Mission> {};

}  // namespace vorak
