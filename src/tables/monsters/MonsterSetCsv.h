// The monsters that appear together.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct MonsterSet {
    int id{};
    IntList monsterSet;
};

}  // namespace csv

class MonsterSetCsv : public Table<MonsterSetCsv, csv::MonsterSet> {};

}  // namespace vorak
