/*
 * Runs a popup of four event pages, of which one is visible at a time. Opening it and tapping a
 * tab both end in SelectTab, which shows the chosen page, recounts the badges and has that page
 * redraw itself. A claimed reward takes the same path for the current tab, and a one-second timer
 * keeps the ruby countdowns moving.
 */
#include "lobby/events/PopupEvent.h"

#include "lobby/LobbySceneManager.h"
#include "lobby/events/AttendanceEvent.h"
#include "lobby/events/LevelPassEvent.h"
#include "lobby/events/RubyEvent.h"
#include "net/AnswerEvents.h"
#include "net/endpoints/AccountEndpoints.h"
#include "ui/SoundManager.h"
#include "ui/widgets/Behaviours.h"
#include "ui/widgets/Tabs.h"

namespace vorak {

VORAK_COMPONENT(PopupEvent);

void PopupEvent::Awake() {
    tabs_ = Bind<Tabs>("Tabs");
    tab_RubyConsume = Bind<RubyEvent>("RubyConsume");
    tab_RubyCharge = Bind<RubyEvent>("RubyCharge");
    tab_Attendance = Bind<AttendanceEvent>("Attendance");
    tab_LevelPass = Bind<LevelPassEvent>("LevelPass");
    // A position in this list is cast to EventManager::Type in SelectTab, so the pages must be
    // added in the enum's order.
    for (const std::string page : {"RubyConsume", "RubyCharge", "Attendance", "LevelPass"})
        li_Tab.push_back({.badge = Bind<CountBadge>(page + "Tab/Badge"), .go_Content = Bind(page)});
    Listen(tabs_->tapped, [this](int index) { OnClick_Tab(index); });
    Listen(AnswerEvents::eventRewardClaimed, [this] { Refresh(); });
}

void PopupEvent::Init() {
    Popup::Init();
    tab_RubyConsume->Init(EventManager::Type::RubyConsume);
    tab_RubyCharge->Init(EventManager::Type::RubyCharge);
    tab_Attendance->Init();
}

void PopupEvent::Show(EventManager::Type type) {
    if (!EventManager::isNeedRefresh) return Open(type);
    NetSync::Request(WhileAlive([this, type] { Open(type); }));
}

void PopupEvent::Open(EventManager::Type type) {
    Popup::Show();
    // Drops the timer of an earlier opening, so that reopening does not leave two running.
    CancelInvoke();
    RefreshTimer();
    InvokeRepeating(1, 1, [this] { RefreshTimer(); });
    // Set on opening and not in SelectTab, so a redraw after a claim leaves the scroll position
    // alone. A ruby page not yet visited keeps its flag until its tab is first selected.
    tab_RubyConsume->isRefreshScroll = true;
    tab_RubyCharge->isRefreshScroll = true;
    tab_LevelPass->isRefreshScroll = true;
    SelectTab(type);
}

void PopupEvent::SelectTab(EventManager::Type type) {
    using enum EventManager::Type;
    currentTab = type;
    tabs_->Select(static_cast<int>(type));
    for (std::size_t i = 0; i < li_Tab.size(); ++i) {
        const auto tab = static_cast<EventManager::Type>(i);
        li_Tab[i].go_Content->SetActive(tab == type);
        li_Tab[i].badge->SetCount(EventManager::GetEventRemainCount(tab));
    }
    switch (type) {
        case RubyConsume: return tab_RubyConsume->Refresh();
        case RubyCharge: return tab_RubyCharge->Refresh();
        case Attendance: return tab_Attendance->Refresh();
        default: return tab_LevelPass->Refresh();
    }
}

void PopupEvent::RefreshTimer() {
    tab_RubyConsume->RefreshTimer();
    tab_RubyCharge->RefreshTimer();
}

void PopupEvent::OnClick_Tab(int index) {
    PlayTouchSound();
    SelectTab(static_cast<EventManager::Type>(index));
}

void PopupEvent::LeaveForShop(int shopTab) {
    OnClick_Hide();
    LobbySceneManager::Instance().MoveShop(shopTab);
}

}  // namespace vorak
