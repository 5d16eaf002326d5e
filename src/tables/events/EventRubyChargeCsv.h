// The steps of the ruby charging event.
#pragma once

#include "tables/rewards/StepTable.h"

namespace vorak {

class EventRubyChargeCsv : public StepTable<EventRubyChargeCsv> {};

}  // namespace vorak
