/*
 * Passes each redraw on to the panels, after a mode opens and at the daily change.
 */
#include "lobby/arena/ArenaUI.h"

#include "engine/templates/Templates.h"
#include "lobby/arena/ArenaPanel.h"
#include "lobby/notices/PopupLevelUp.h"
#include "player/TimeManager.h"

namespace vorak {

VORAK_COMPONENT(ArenaUI);

void ArenaUI::Awake() {
    panels_ = BindChildren<ArenaPanel>("Panels");
    Listen(PopupLevelUp::modeOpened, [this](GameMode) { Refresh(); });
}

void ArenaUI::Init() {
    // Registering draws the page for the first time.
    TimeManager::Instance().AddDailyChange(this, [this] { Refresh(); });
}

void ArenaUI::Refresh() {
    for (ArenaPanel* panel : panels_) panel->Refresh();
    // Some panels, such as SeasonPanel, set their cover only in RefreshTimer(), so Refresh() has
    // to end with it.
    RefreshTimer();
}

void ArenaUI::RefreshTimer() {
    for (ArenaPanel* panel : panels_) panel->RefreshTimer();
}

}  // namespace vorak
