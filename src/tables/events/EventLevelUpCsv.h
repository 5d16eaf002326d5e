// The steps of the level pass.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct EventLevelUp {
    int level{};
    int normalGachaId{};
    int premiumGachaId{};
};

}  // namespace csv

class EventLevelUpCsv : public Table<EventLevelUpCsv, csv::EventLevelUp> {};

}  // namespace vorak
