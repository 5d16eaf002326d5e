// The season-end rewards of the tower ranking.
#pragma once

#include "tables/rewards/BracketTable.h"

namespace vorak {

class TowerRewardCsv : public BracketTable<TowerRewardCsv> {};

}  // namespace vorak
