// A track of reward steps along a growing amount: rubies spent, rubies charged or hall score.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct RewardStep {
    int id{};  // a track may begin with a step 0 that holds no box
    int min{};
    int max{};  // -1 on the open-ended last step
    int gachaId{};
    bool isBig{};
};

}  // namespace csv

template <class Self>
class StepTable : public Table<Self, csv::RewardStep> {
public:
    // The first step that ends above `value`; step 1 when none does.
    static const csv::RewardStep& GetCurrentData(int value) {
        const auto& first = Self::GetData(1);
        const auto* step = Self::FindFirst([value](const auto& row) { return row.max > value; });
        return step ? *step : first;
    }
};

}  // namespace vorak
