// The order in which a monster uses its skills, and when it changes to another pattern.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct MonsterPattern {
    int patternId{};
    int cycleType{};
    IntGrid pattern;  // rows of monster skill, then optionally the kind and value of a condition to use it out of turn
    int switchType{};
    int switchValue{};
    int switchId{};
};

}  // namespace csv

class MonsterPatternCsv : public Table<MonsterPatternCsv, csv::MonsterPattern> {};

}  // namespace vorak
