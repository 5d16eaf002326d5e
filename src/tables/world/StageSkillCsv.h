// The temporary skills of a stage run.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct StageSkill {
    int id{};
    int skillTimeValue{};  // waves left; negative for the whole run
    IntGrid skill_value;   // rows of piece, value and count
    int useType{};
    int useTypeValue{};
    std::string resName;
};

}  // namespace csv

class StageSkillCsv : public Table<StageSkillCsv, csv::StageSkill> {
public:
    static Data MakeCopy(const Data& origin) { return origin; }
};

}  // namespace vorak
