// The skill cards.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct PlayerSkill {
    int id{};
    std::string name;           // a working name for the log
    IntGrid value;              // rows of piece, value and count
    std::vector<int> subValue;  // the card's properties
    int type{};
    int cost{};  // -1 for a variable cost
};

}  // namespace csv

class PlayerSkillCsv : public Table<PlayerSkillCsv, csv::PlayerSkill> {};

}  // namespace vorak
