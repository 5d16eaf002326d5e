// The buffs, debuffs and special states.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Condition {
    int id{};
    IntList value;  // a plain number, or a piece to trigger followed by its value and count
    int stackType{};
    int type{};
    int resultType{};
};

}  // namespace csv

class ConditionCsv : public Table<ConditionCsv, csv::Condition> {};

}  // namespace vorak
