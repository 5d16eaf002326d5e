// The services that a phone provides. Here each is its desktop stand-in; a port hands out its own instead.
#pragma once

#include "platform/mobile/Advertisements.h"
#include "platform/mobile/Analytics.h"
#include "platform/mobile/AppStore.h"
#include "platform/mobile/Notifications.h"
#include "platform/mobile/SignIn.h"

namespace vorak {

// For the stand-ins' own screens, and for tests.
struct Desktop {
    static inline DesktopAnalytics analytics;
    static inline DesktopNotifications notifications;
    static inline DesktopSignIn signIn;
    static inline DesktopAdvertisements advertisements;
    static inline DesktopAppStore store;
};

struct Mobile {
    static inline Analytics& analytics = Desktop::analytics;
    static inline Notifications& notifications = Desktop::notifications;
    static inline SignIn& signIn = Desktop::signIn;
    static inline Advertisements& advertisements = Desktop::advertisements;
    static inline AppStore& store = Desktop::store;
};

}  // namespace vorak
