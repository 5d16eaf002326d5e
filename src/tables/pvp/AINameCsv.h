// The nicknames of the built-in opponent.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct AIName {
    int id{};  // counts from 0 without gaps
    std::string name;
};

}  // namespace csv

class AINameCsv : public ListedTable<AINameCsv, csv::AIName> {};

}  // namespace vorak
