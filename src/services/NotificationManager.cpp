/*
 * Registers the game's notification channel and sends local notifications through it, stamped with
 * the current time.
 */
#include "services/NotificationManager.h"

#include "platform/mobile/Mobile.h"

namespace vorak {

void NotificationManager::Init() {
    constexpr int kHighImportance = 4;
    Mobile::notifications.RegisterGroup("Main", "Main notifications");
    // The channel names its group, so the group is registered first.
    Mobile::notifications.RegisterChannel(
        {channel_id, "Brimlow Channel", "Generic notifications", kHighImportance, "Main"});
}

void NotificationManager::ShowNotifications(const std::string& title, const std::string& body) {
    Mobile::notifications.Send(channel_id, {title, body, WallClock::Now(), "large_icon"});
}

}  // namespace vorak
