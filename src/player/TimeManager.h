// The lobby's one-second clock. Between the server's answers it regenerates stamina and tickets, makes the daily and
// weekly resets, and notices the end of seasons and events.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "foundation/Delegates.h"
#include "foundation/GameTypes.h"
#include "platform/Signal.h"

namespace vorak {

struct ArenaSeasonData;

// Something has ended while a popup may be showing it. If that popup is open, the player is told so in its place.
struct ContentEnd {
    std::string popupName;
    std::string textKey;
};

class TimeManager : public Singleton<TimeManager> {
public:
    // Calls `refresh` now, and after each daily reset at which `screen` is active. A screen registers once.
    void AddDailyChange(Component* screen, Del_Void refresh);

    void RefreshTimer_OneSecond();

    static inline Signal<const ContentEnd&> contentEnded;
    // The tower, the cave or the hall has begun a new season or period.
    static inline Signal<GameMode> arenaRenewed;

protected:
    void Awake() override;

private:
    struct DailyListener {
        Ref<Component> screen;
        Del_Void refresh;
    };

    void CheckDaily();
    void CheckTower();
    void CheckHall();

    std::vector<DailyListener> dic_Daily;
    // The end of the current season has been announced.
    bool isTowerEndCall = false;
    bool isHallEndCall = false;
};

}  // namespace vorak
