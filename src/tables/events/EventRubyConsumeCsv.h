// The steps of the ruby spending event.
#pragma once

#include "tables/rewards/StepTable.h"

namespace vorak {

class EventRubyConsumeCsv : public StepTable<EventRubyConsumeCsv> {};

}  // namespace vorak
