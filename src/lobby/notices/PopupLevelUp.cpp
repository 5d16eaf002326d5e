/*
 * Fills the level-up window with the new level and the HP bonus before and after it, then reveals
 * its parts in sequence. Show resets every part and starts PopIn, which alone makes the window
 * closable again. Hide tells listeners which arena modes open at the player's level.
 */
#include "lobby/notices/PopupLevelUp.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "lobby/LobbySceneManager.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/popups/PopupContentOpen.h"

namespace vorak {
namespace {

Tween Pop(Node* part) {
    return Tweens::Scale(part, 1, 0.4f).SetEase(Ease::OutBack);
}

// Matches one exact level, so with a table value of 5 this is true at level 5 and false again at
// 6.
bool HasJustReached(const char* levelKey) {
    return PlayerManager::playerData.level == GlobalCsv::GetInt(levelKey);
}

}  // namespace

VORAK_COMPONENT(PopupLevelUp);

void PopupLevelUp::Awake() {
    tx_Level = Bind<Text>("tx_Level");
    tx_BeforeHp = Bind<Text>("tx_BeforeHp");
    tx_AfterHp = Bind<Text>("tx_AfterHp");
    tr_TopUI = Bind("tr_TopUI");
    tr_GlowEffect = Bind("tr_GlowEffect");
    tr_Main = Bind("tr_Main");
    btn_Confirm = Bind<Button>("Close");
}

void PopupLevelUp::Show(int level, int levelBefore) {
    Popup::Show();
    isBackButtonClose = false;
    for (Node* part : {tr_TopUI, tr_GlowEffect, tr_Main, btn_Confirm->GetNode()}) part->SetScale(0);
    btn_Confirm->SetInteractable(false);

    const int before = PlayerLevelCsv::GetData(levelBefore).hpBonus;
    const int after = PlayerLevelCsv::GetData(level).hpBonus;
    tx_Level->SetText(std::to_string(level));
    tx_BeforeHp->SetText(std::to_string(before));
    tx_AfterHp->SetText(std::to_string(after));
    plusValue = after - before;
    // PopIn reads this later, so it must be set before the routine starts. Bonuses of 100 and 120
    // give 20.
    StopAllRoutines();
    // A second Show would otherwise leave the earlier sequence running beside the new one.
    StartRoutine(PopIn());
}

// The first three pops are not awaited and overlap, as each takes 0.4 seconds. The button is
// enabled only after its own pop, roughly 2.4 seconds in.
Routine PopupLevelUp::PopIn() {
    co_await NextFrame();
    SoundManager::Instance().PlayEFX("snd_resultList");
    Pop(tr_TopUI);
    co_await WaitSeconds(0.25f);
    Pop(tr_GlowEffect);
    co_await WaitSeconds(0.25f);
    Pop(tr_Main);
    co_await WaitSeconds(0.5f);
    MoveTextManager::Instance().ShowGain(*tx_AfterHp->GetNode(), plusValue);
    co_await WaitSeconds(1);
    co_await Pop(btn_Confirm->GetNode());
    isBackButtonClose = true;
    btn_Confirm->SetInteractable(true);
}

void PopupLevelUp::Hide() {
    Popup::Hide();
    // Tower has a further condition because it also opens its own popup and moves the lobby.
    if (HasJustReached("TOWER_OPEN_LEVEL") && !PopupContentOpen::WasShown(PopupContentOpen::Type::Tower)) {
        modeOpened.Emit(GameMode::Tower);
        PopupContentOpen::Instance().Show_Tower();
        LobbySceneManager::Instance().MoveArena();
    }
    if (HasJustReached("CAVE_OPEN_LEVEL")) modeOpened.Emit(GameMode::Cave);
    if (HasJustReached("HALL_OPEN_LEVEL")) modeOpened.Emit(GameMode::Hall);
}

}  // namespace vorak
