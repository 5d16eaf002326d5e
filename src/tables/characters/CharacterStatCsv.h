// Base stats and their growth factors.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct CharacterStat {
    int id{};
    std::string explain;
    float upgradeHp{};
    float upgradeAtk{};
    float upgradeDef{};
    int hp{};
    int atk{};
    int def{};
};

}  // namespace csv

class CharacterStatCsv : public Table<CharacterStatCsv, csv::CharacterStat> {};

}  // namespace vorak
