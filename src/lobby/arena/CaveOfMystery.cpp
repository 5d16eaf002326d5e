/*
 * Draws the cave's panel from ArenaManager::cave and opens the mode. The panel redraws itself when
 * cave info arrives, when a reward has been presented and when the cave is renewed, so its texts
 * follow the shared state without the page's help.
 */
#include "lobby/arena/CaveOfMystery.h"

#include "foundation/SubUtil.h"
#include "lobby/arena/PopupGuide.h"
#include "modes/cave/PopupCave.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "player/ArenaManager.h"
#include "player/PlayerManager.h"
#include "player/TimeManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(CaveOfMystery);

void CaveOfMystery::Awake() {
    ArenaPanel::Awake();
    tx_Desc = Bind<Text>("tx_Desc");
    tx_TryCount = Bind<Text>("TryCount/Label");
    tx_OpenLevel = Bind<Text>("tx_OpenLevel");
    go_Complete = Bind("go_Complete");
    tx_Complete = Bind<Text>("tx_Complete");

    Listen(NetCaveInfo::succeeded, [this] { Refresh(); });
    Listen(NetCaveGetReward::presented, [this] { Refresh(); });
    // The signal is shared by the arena's modes, so renewals of others are filtered out.
    Listen(TimeManager::arenaRenewed, [this](GameMode renewed) {
        if (renewed == GameMode::Cave) Refresh();
    });
}

bool CaveOfMystery::IsLocked() const {
    // The required level itself unlocks the cave: if it is 10, level 9 is locked and level 10 is
    // not.
    return GlobalCsv::GetInt("CAVE_OPEN_LEVEL") > PlayerManager::playerData.level;
}

void CaveOfMystery::Refresh() {
    tx_OpenLevel->SetText(GlobalCsv::GetString("CAVE_OPEN_LEVEL"));
    SetBlocked(IsLocked());
    const bool isCleared = ArenaManager::cave.state != CaveState::None;
    tx_Desc->SetText(LanguageCsv::GetString(isCleared ? "CAVE_CLEAR_DESC" : "CAVE_READY_DESC"));
    go_Complete->SetActive(isCleared);
    tx_Complete->SetText(PopupCave::GetCompleteText());
    tx_TryCount->SetText(PopupCave::GetTryCountText());
}

void CaveOfMystery::RefreshTimer() {
    tx_Timer->SetText(SubUtil::GetRemainTimeString(ArenaManager::cave.endTs, true));
}

void CaveOfMystery::ShowRules(bool isError) {
    PopupCaveRule::Instance().Show(isError);
}

void CaveOfMystery::Open() {
    // An unread guide takes the place of the request. No callback is passed, so the player has to
    // tap the panel again after reading it to enter the cave.
    if (!PopupGuide::WasRead(PopupGuide::Type::Cave)) return PopupGuide::Instance().Show(PopupGuide::Type::Cave);
    NetCaveInfo::Request(WhileAlive([] { PopupCave::Instance().Show(); }));
}

}  // namespace vorak
