// The season-end rewards of the hall ranking.
#pragma once

#include "tables/rewards/BracketTable.h"

namespace vorak {

class HallRewardCsv : public BracketTable<HallRewardCsv> {};

}  // namespace vorak
