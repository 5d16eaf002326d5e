// The caves: a fixed squad, a stage and a reward.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Cave {
    int id{};
    IntList characters;
    int regionId{};
    int gachaId{};
};

}  // namespace csv

class CaveCsv : public Table<CaveCsv, csv::Cave> {};

}  // namespace vorak
