/*
 * Fills two plates with names and, depending on the mode, either a line about the win streak or
 * the trophies, then runs a timed routine that stamps a mark on whoever attacks first and closes
 * the popup. What it shows comes from the shared records of PlayerManager and PvPManager, so those
 * must be filled before Show. The callback travels from Show through the routine into HideThen.
 */
#include "modes/pvp/battle/PopupPvPInfo.h"

#include "battle/units/SkillManager.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/pvp/battle/VersusPlate.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

constexpr float kSecondsBeforeMark = 0.8f;
constexpr float kSecondsAfterMark = 2;
constexpr float kMarkStartScale = 3;
constexpr float kMarkScaleSeconds = 0.4f;

// Names the attempt under way, not the wins so far: a streak of 4 shows 5, while 0 has a text of
// its own.
std::string AttemptLine(int streak) {
    return streak == 0 ? LanguageCsv::GetString("FIRST_WIN_TRY")
                       : LanguageCsv::GetString("WININGSTREAK_TRY", WrapAdd(streak, 1));
}

}  // namespace

VORAK_COMPONENT(PopupPvPInfo);

void PopupPvPInfo::Awake() {
    myPlate_ = Bind<VersusPlate>("Mine");
    enemyPlate_ = Bind<VersusPlate>("Enemy");
    go_MyFirstAttack = Bind("Mine/FirstAttack");
    go_EnemyFirstAttack = Bind("Enemy/FirstAttack");
    tx_Condition = Bind<Text>("tx_Condition");
}

void PopupPvPInfo::Show(Del_Void del) {
    Popup::Show();
    const std::string& myName = PlayerManager::playerData.name;
    const std::string& enemyName = PvPManager::playerData.name;
    if (DungeonManager::mode == GameMode::Battlefield) {
        myPlate_->ShowStreak(myName, AttemptLine(PlayerManager::playerBattlefieldData.winningStreak));
        enemyPlate_->ShowStreak(enemyName, AttemptLine(PvPManager::playerBattlefieldData.winningStreak));
    } else {
        myPlate_->ShowRank(myName, PlayerManager::playerSurvivalData.trophy);
        enemyPlate_->ShowRank(enemyName, PvPManager::playerSurvivalData.trophy);
    }
    // Neither mark may show until MarkFirstAttack has picked one, 0.8 seconds later.
    go_MyFirstAttack->SetActive(false);
    go_EnemyFirstAttack->SetActive(false);
    tx_Condition->SetText(SkillManager::GetMonsterStartConditionDesc(PvPManager::pvpMonsterData));
    StartRoutine(MarkFirstAttack(std::move(del)));
}

Routine PopupPvPInfo::MarkFirstAttack(Del_Void del) {
    co_await WaitSeconds(kSecondsBeforeMark);
    SoundManager::Instance().PlayEFX("snd_targetOn");
    Node* mark = PvPManager::isFirstAttack ? go_MyFirstAttack : go_EnemyFirstAttack;
    mark->SetActive(true);
    // The mark shrinks from three times its size to 1 in 0.4 seconds, which leaves about 1.6 of
    // the 2 seconds below to read it.
    mark->SetScale(kMarkStartScale);
    Tweens::Scale(mark, 1, kMarkScaleSeconds).SetEase(Ease::OutBack);
    co_await WaitSeconds(kSecondsAfterMark);
    HideThen(std::move(del));
}

}  // namespace vorak
