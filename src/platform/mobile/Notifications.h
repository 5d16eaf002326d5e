// Local notifications, and the push messages that arrive from outside.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Signal.h"
#include "platform/WallClock.h"

namespace vorak {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    std::string group;
};

struct Notification {
    std::string title;
    std::string text;
    // Left unset, it is the Unix epoch, not the present.
    WallClock::TimePoint fireTime;
    std::string largeIcon;
};

// Either part may be missing: `notification` is then empty and `data` has no entries.
struct PushMessage {
    std::string from;
    std::optional<Notification> notification;
    // A key occurs once, and iteration goes in key order, not in the order received.
    std::map<std::string, std::string> data;
};

class Notifications {
public:
    // Virtual so that an implementation can be destroyed through this interface.
    virtual ~Notifications() = default;

    virtual void RegisterGroup(const std::string& id, const std::string& name) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const std::string& channelId, const Notification& notification) = 0;

    // Held by the interface, so listeners connect without knowing which implementation raises it.
    Signal<const PushMessage&> pushReceived;
};

// Writes to the service log. No push ever reaches a desktop.
class DesktopNotifications : public Notifications {
public:
    void RegisterGroup(const std::string& id, const std::string& name) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const std::string& channelId, const Notification& notification) override;
};

}  // namespace vorak
