// What the slots of the reward boxes give.
#pragma once

#include <optional>

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct RewardPiece {
    int id{};
    int type{};  // a reward id, or below 100000 random characters of the grade in its last digit
    int min{};
    int max{};
    int charMin{};
    int charMax{};
    float weightValue{};  // how much the amounts grow with the survival rank
};

}  // namespace csv

class RewardPieceCsv : public Table<RewardPieceCsv, csv::RewardPiece> {
public:
    // The piece with its amounts scaled by the rank of `trophy`. A piece that scales is treated as missing when there
    // is no trophy count or no rank.
    static Data GetData(int id, std::optional<int> trophy);
};

}  // namespace vorak
