// Each character's grade, cards and looks.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Character {
    int id{};
    int grade{};
    std::string name;  // a working name, never shown
    int statId{};
    IntList skillId;  // the cards that the character puts into the deck
    int maxLv{};
    int awakeningId{};  // 0 when the character cannot be awakened
    int prefabType{};
    std::string skinName;
    std::string skinNameAwaken;
    std::string attackAnimName;
    std::string hitTypeName;
    std::string hitSoundName;
};

}  // namespace csv

class CharacterCsv : public Table<CharacterCsv, csv::Character> {};

}  // namespace vorak
