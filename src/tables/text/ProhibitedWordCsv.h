// The words that a nickname must not contain.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct ProhibitedWord {
    int id{};
    std::string prohibitWord;
};

}  // namespace csv

class ProhibitedWordCsv : public Table<ProhibitedWordCsv, csv::ProhibitedWord> {
public:
    static const Data& GetData(int id) { return At(id); }
    // Letter case counts.
    static bool FindWord(std::string_view strText);
};

}  // namespace vorak
