/*
 * Logs each registration and notification as one line and keeps no record of them, so a channel
 * need not be registered before Send.
 */
#include "platform/mobile/Notifications.h"

#include <fmt/format.h>

#include "platform/mobile/ServiceLog.h"

namespace vorak {

void DesktopNotifications::RegisterGroup(const std::string& id, const std::string& name) {
    ServiceLog::Write(fmt::format("notification group {}: {}", id, name));
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    ServiceLog::Write(fmt::format("notification channel {} in {}: {}", channel.id, channel.group, channel.name));
}

// Logged at once, whatever `fireTime` says; the line leaves out time and icon.
void DesktopNotifications::Send(const std::string& channelId, const Notification& notification) {
    ServiceLog::Write(fmt::format("notification on {}: {}: {}", channelId, notification.title, notification.text));
}

}  // namespace vorak
