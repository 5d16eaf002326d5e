// The game's channel for local notifications.
#pragma once

#include <string>

namespace vorak {

class NotificationManager {
public:
    static constexpr const char* channel_id = "brimlowNotice";

    static void Init();
    static void ShowNotifications(const std::string& title, const std::string& body);
};

}  // namespace vorak
