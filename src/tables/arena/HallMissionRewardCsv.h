// The steps of the hall's score track.
#pragma once

#include "tables/rewards/StepTable.h"

namespace vorak {

class HallMissionRewardCsv : public StepTable<HallMissionRewardCsv> {};

}  // namespace vorak
