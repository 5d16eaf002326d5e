/*
 * Passes the key through GetFireBaseKeyName before logging, so callers give the plain key.
 */
#include "ui/AnalyticsEvent.h"

#include "platform/mobile/Mobile.h"
#include "ui/PublicFunction.h"

namespace vorak {

void LogAnalyticsEvent(const std::string& key, const EventParameters& parameters) {
    Mobile::analytics.LogEvent(PublicFunction::GetFireBaseKeyName(key), parameters);
}

}  // namespace vorak
