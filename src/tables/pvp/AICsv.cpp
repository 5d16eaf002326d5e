/*
 * Works out each deck's lowest total level on load, and later picks a random deck within a given
 * total. The sum reads CharacterCsv and CharacterLevelCsv, so both must be loaded first.
 */
#include "tables/pvp/AICsv.h"

#include <algorithm>

#include "platform/Crypto.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/characters/CharacterLevelCsv.h"

namespace vorak {

void AICsv::SetRows(std::vector<Data> rows) {
    for (Data& deck : rows) {
        deck.minLevel = 0;
        for (const int id : deck.characters) {
            deck.minLevel += CharacterLevelCsv::GetStartLevelFromGrade(CharacterCsv::GetData(id).grade);
        }
    }
    ListedTable::SetRows(std::move(rows));
}

const AICsv::Data& AICsv::Find_AI_FromLevel(int totalLevel) {
    if (list.empty()) throw TableError("AICsv has no rows");
    std::vector<const Data*> decks;
    for (const Data& deck : list) {
        if (deck.minLevel <= totalLevel) decks.push_back(&deck);
    }
    // When every deck asks for more than `totalLevel`, the least demanding one is used.
    if (decks.empty()) return *std::ranges::min_element(list, {}, &Data::minLevel);
    return *decks[Crypto::RandomBelow(static_cast<int>(decks.size()))];
}

}  // namespace vorak
