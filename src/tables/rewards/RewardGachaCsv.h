// The reward boxes.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct RewardGacha {
    int id{};
    IntGrid gachaValue;  // rows of piece and, optionally, its chance in 10000, where 0 means always
    int count{};         // how many times the box is drawn
    std::string iconName;
    std::string spineBoxName;
};

}  // namespace csv

class RewardGachaCsv : public Table<RewardGachaCsv, csv::RewardGacha> {
public:
    // The skin of the opening animation: "normal" unless the box names another.
    static std::string GetBoxName(int id);
};

}  // namespace vorak
