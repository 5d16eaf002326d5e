// The squads of the built-in opponent.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct AI {
    int id{};
    IntList characters;
    int aiType{};
    std::string deckName;
    int minLevel{};  // computed while loading: the sum of the characters' first levels
};

}  // namespace csv

class AICsv : public ListedTable<AICsv, csv::AI> {
public:
    // Needs the character and character level tables.
    static void SetRows(std::vector<Data> rows);

    // A random deck that a squad of this total level may meet; the one of the lowest level when it may meet none.
    static const Data& Find_AI_FromLevel(int totalLevel);
};

}  // namespace vorak
