// The skills of the monsters.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct MonsterSkill {
    int id{};
    std::string name;     // a working name, never shown
    IntGrid skill_value;  // rows of piece, value and count
};

}  // namespace csv

class MonsterSkillCsv : public Table<MonsterSkillCsv, csv::MonsterSkill> {};

}  // namespace vorak
