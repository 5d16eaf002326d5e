/*
 * Plays out an advertisement without a network: Load marks a unit, Show uses the mark up and asks
 * for the card, and CardClosed ends it. Each step reports through Announce.
 */
#include "platform/mobile/Advertisements.h"

#include "platform/MainThread.h"
#include "platform/mobile/ServiceLog.h"

namespace vorak {

void DesktopAdvertisements::Initialize(const std::string& /*sdkKey*/) {
    ServiceLog::Write("advertisements started");
}

void DesktopAdvertisements::Load(const std::string& unit) {
    if (!failsToLoad) loaded_.insert(unit);
    Announce(unit, failsToLoad ? AdEvent::LoadFailed : AdEvent::Loaded);
}

void DesktopAdvertisements::Show(const std::string& unit) {
    // The erase runs first, so a unit must be loaded again even after a failed display.
    if (loaded_.erase(unit) == 0 || failsToDisplay) return Announce(unit, AdEvent::DisplayFailed);
    showing_ = unit;
    cardRequested.Emit();
    Announce(unit, AdEvent::Displayed);
}

void DesktopAdvertisements::CardClosed(bool wasWatched) {
    // Cleared at once, so a second CardClosed does nothing.
    const auto unit = std::exchange(showing_, std::nullopt);
    if (!unit) return;
    if (wasWatched) Announce(*unit, AdEvent::Rewarded);
    Announce(*unit, AdEvent::Hidden);
}

void DesktopAdvertisements::Announce(const std::string& unit, AdEvent event) {
    MainThread::Post([this, unit, event] { happened.Emit(unit, event); });
}

}  // namespace vorak
