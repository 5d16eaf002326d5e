// Awakening and leader skills. The lists and the grid are indexed by awakening level.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Awakening {
    int id{};
    std::vector<int> openLevel;     // the character level needed for the next step; -1 when fully awakened
    std::vector<int> activeChance;  // percent
    int useType{};
    int useTypeValue{};
    IntGrid skill_value;  // rows of piece, value and count
    int leaderSkillId{};  // another row of this table; 0 for none
};

}  // namespace csv

class AwakeningCsv : public Table<AwakeningCsv, csv::Awakening> {};

}  // namespace vorak
