// The sets from which a stage event draws the stage skill that it offers.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct StageSkillSet {
    int id{};
    std::string skillSetExplain;
    IntGrid skillSet;  // rows of stage skill and weight
};

}  // namespace csv

class StageSkillSetCsv : public Table<StageSkillSetCsv, csv::StageSkillSet> {};

}  // namespace vorak
