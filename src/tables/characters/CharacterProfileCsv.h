// The bonus stats of a character's profile.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct CharacterProfile {
    int id{};  // the character's id plus 100000
    std::string name;
    int hp{};
    int atk{};
    int def{};
};

}  // namespace csv

class CharacterProfileCsv : public Table<CharacterProfileCsv, csv::CharacterProfile> {};

}  // namespace vorak
