// The lobby's events, a tab to each: rubies spent, rubies bought, attendance and the level pass.
#pragma once

#include <vector>

#include "player/EventManager.h"
#include "ui/popups/Popup.h"

namespace vorak {

class AttendanceEvent;
class CountBadge;
class LevelPassEvent;
class RubyEvent;
class Tabs;

class PopupEvent : public PopupOf<PopupEvent> {
public:
    void Init() override;
    // After an event's end, it opens only when the server has sent the new one.
    void Show(EventManager::Type type);
    void LeaveForShop(int shopTab);

protected:
    void Awake() override;

private:
    using Popup::Show;

    struct Tab {
        CountBadge* badge = nullptr;
        Node* go_Content = nullptr;
    };

    void Open(EventManager::Type type);
    void SelectTab(EventManager::Type type);
    void Refresh() { SelectTab(currentTab); }
    void RefreshTimer();
    void OnClick_Tab(int index);

    // In the order of EventManager::Type.
    std::vector<Tab> li_Tab;
    EventManager::Type currentTab = EventManager::Type::RubyConsume;
    Tabs* tabs_ = nullptr;
    RubyEvent* tab_RubyConsume = nullptr;
    RubyEvent* tab_RubyCharge = nullptr;
    AttendanceEvent* tab_Attendance = nullptr;
    LevelPassEvent* tab_LevelPass = nullptr;
};

}  // namespace vorak
