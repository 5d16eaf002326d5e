// The single effects that skills are made of.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct SkillPiece {
    int id{};
    int intentionType{};
    int resultType{};
    int showCondition{};  // the condition that the description explains; -1 for none
};

}  // namespace csv

class SkillPieceCsv : public Table<SkillPieceCsv, csv::SkillPiece> {};

}  // namespace vorak
