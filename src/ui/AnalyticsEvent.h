// Reports a usage event under the name that this build gives it.
#pragma once

#include "platform/mobile/Analytics.h"

namespace vorak {

void LogAnalyticsEvent(const std::string& key, const EventParameters& parameters = {});

}  // namespace vorak
