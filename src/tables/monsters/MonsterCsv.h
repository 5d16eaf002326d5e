// Each monster's base stats, picture and first pattern.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Monster {
    int monsterId{};
    float hp{};
    float atk{};
    float def{};
    std::string resName;
    int patternId{};
    IntList startSkillCondition;  // monster skills used on entering the battle
    int monsterSize{};            // 1 to 3
};

}  // namespace csv

class MonsterCsv : public Table<MonsterCsv, csv::Monster> {};

}  // namespace vorak
