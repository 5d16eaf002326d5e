// What each awakening step costs. The lists have one amount for each grade.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct AwakeningLevel {
    int level{};  // the level from which the step starts
    std::vector<int> needRune_fire;
    std::vector<int> needRune_water;
    std::vector<int> needRune_forest;
    std::vector<int> needRune_light;
    std::vector<int> needRune_dark;
    std::vector<int> needGold;
};

}  // namespace csv

class AwakeningLevelCsv : public Table<AwakeningLevelCsv, csv::AwakeningLevel> {
public:
    // From goods id to amount: gold, then the five runes, those of amount 0 included.
    static tsl::ordered_map<int, int> GetNeedGoods(int grade, int awakenLevel);
};

}  // namespace vorak
