/*
 * Runs a squad through a region's waves, from the first cover to victory or defeat, while the
 * modes fill in the virtual hooks. StartGame sets up the run and begins the battle once the cover
 * ends. When a wave is over, DecideOutcome either ends the run or heals, offers stage events,
 * moves `wave` on and shows the next cover, with PrepareNextWave working beneath it. `wave` is a
 * zero-based index into the selected region's list, so waveData has to be reloaded when it
 * changes. Mode, region and difficulty are read from DungeonManager and must be set beforehand.
 */
#include "modes/shared/WaveBattleManager.h"

#include <array>

#include "battle/flow/PopupPause.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/loot/RewardBoxIcon.h"
#include "battle/flow/loot/StageRewardManager.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/StageSkillManager.h"
#include "engine/widgets/Text.h"
#include "modes/shared/PopupLeaderChange.h"
#include "modes/shared/PopupStageEvent.h"
#include "modes/shared/PopupTransition.h"
#include "player/DungeonManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSuspend.h"
#include "ui/widgets/Tooltip.h"

namespace vorak {
namespace {

constexpr float kPauseAfterWave = 1.5f;

// The battle stands still or is over behind these.
constexpr std::array kRestingPopups{
    "PopupTransition",  "PopupStageEvent", "PopupStageResult", "PopupTowerCharacter",  "PopupCharacterChange",
    "PopupTowerResult", "PopupCaveResult", "PopupHallResult",  "PopupSceneTransition", "PopupRetry"};

// A mode other than the tower, the cave and the hall gets the exploration cover.
PopupTransition::Type CoverOf(GameMode mode) {
    using enum PopupTransition::Type;
    return mode == GameMode::Tower ? Tower : mode == GameMode::Cave ? Cave : mode == GameMode::Hall ? Hall : Explore;
}

Routine UseStageSkill(StageSkillUseType type) {
    return StageSkillManager::Instance().UseStageSkill(type);
}

}  // namespace

// SetUpRun has to finish before the cover, which already shows `wave`. Nothing needs doing under
// this first cover, so that callback is empty.
void WaveBattleManager::StartGame() {
    StageRewardManager::Instance().rewardBoxIcon->Hide();
    SetUpRun();
    Tooltip::Instance().Hide();
    ShowCover(true, {}, [this] { BeginBattle(); });
}

void WaveBattleManager::SetUpSquad(int hpBonus, CharacterList squad) {
    playerUnit->Init(true, hpBonus, std::move(squad));
    playerUnit->RefreshDeck();
}

void WaveBattleManager::ShowCover(bool isFirst, Del_Void underCover, Del_Void onEnd) {
    SetState(IngameState::Transition);
    PopupTransition::Instance().Show(CoverOf(DungeonManager::mode), wave, isFirst, std::move(underCover),
                                     std::move(onEnd));
}

// Pausing needs a monster still standing as well as an undecided battle, so it is refused between
// the last kill and the outcome too.
bool WaveBattleManager::IsCanPause() const {
    using enum IngameState;
    return monsterUnitManager->CheckRemainMonster() && currentState != Victory && currentState != Defeat &&
           currentState != BattleResult;
}

bool WaveBattleManager::CanSuspend() const {
    return std::ranges::none_of(kRestingPopups,
                                [](const char* name) { return PopupManager::Instance().CheckShowPopup(name); });
}

void WaveBattleManager::OnApplicationPause(bool paused) {
    if (paused && CanSuspend()) PopupSuspend::Instance().Show();
}

void WaveBattleManager::SetTurn(int newTurn) {
    turn = newTurn;
    // The wave is shown from one: index 0 on turn 3 reads as wave 1, turn 3.
    tx_Turn->SetText(Format("{0} {1} \n {2} {3}", wave + 1, LanguageCsv::GetString("WAVE"), newTurn,
                            LanguageCsv::GetString("TURN")));
}

std::string WaveBattleManager::GetRemainHp() const {
    return Format("{0}/{1}", playerUnit->hp, playerUnit->GetMaxHp());
}

// The turns come from the saved list and not from `turn`, so a wave counts only once OnWaveEnded
// has saved it. An override of that hook that drops SaveTurn changes this report.
EventParameters WaveBattleManager::GetRunParameters(EventParameters::value_type outcome) const {
    return {{"StageId", DungeonManager::selectRegion.id},
            {"CharInfo", playerUnit->GetSelectCharacterInfo()},
            std::move(outcome),
            {"RemainMana", playerUnit->mana},
            {"Turn", LoadTurnList()}};
}

Routine WaveBattleManager::Prepare() {
    SoundManager::Instance().PlayBGM(kMusic);
    StageSkillManager& skills = StageSkillManager::Instance();
    // Each skill is applied and its display awaited before the next one, so several starting
    // skills appear one after another.
    for (const int id : StartingStageSkills()) {
        if (id == 0) continue;
        skills.ApplyStageSkill(id);
        skills.SetStageSkillIcon();
        co_await skills.ShowGetStageSkill();
    }
}

Routine WaveBattleManager::UseTurnStartSkills() {
    // Wave-start skills run on the first turn only, ahead of the per-turn ones. Turn 1 of a boss
    // wave goes through all four kinds; turn 2 goes through the last two.
    if (turn == 1) {
        co_await UseStageSkill(StageSkillUseType::WaveStart);
        if (waveData.isBoss) co_await UseStageSkill(StageSkillUseType::BossWaveStart);
    }
    co_await UseStageSkill(StageSkillUseType::OnTurn);
    co_await UseStageSkill(StageSkillUseType::EveryNthTurnStart);
}

Routine WaveBattleManager::UseCardSkills() {
    return UseStageSkill(StageSkillUseType::EveryNthCard);
}

Routine WaveBattleManager::UseTurnEndSkills() {
    return UseStageSkill(StageSkillUseType::EveryNthTurnEnd);
}

Routine WaveBattleManager::DecideOutcome() {
    // Closing it resets the time scale, which would cut the last monster's slow fall short.
    if (PopupPause* pause = PopupPause::Existing(); pause && pause->IsActive()) pause->Hide();
    // Runs before the death check, so a lost wave is recorded as well.
    OnWaveEnded();
    // Defeat is tested first: a squad that falls together with the last monster loses, and gets no
    // healing or offers.
    if (playerUnit->CheckPlayerDead()) {
        SetState(IngameState::Defeat);
        co_return;
    }

    OnWaveCleared();
    co_await UseStageSkill(StageSkillUseType::WaveClear);
    StageSkillManager::Instance().ReduceStageSkill();
    ApplyRest();
    co_await WaitSeconds(kPauseAfterWave);
    // The offers belong to the wave just cleared, so they must come before `wave` and waveData
    // move on. The last wave can have offers too.
    if (OffersStageEvents() && !waveData.GetSubEvent(DungeonManager::selectDifficulty).empty())
        co_await OfferStageEvent();

    wave = wave + 1;
    // With five waves, clearing index 4 makes `wave` 5 and the run is won. Returning here keeps
    // SetWaveData from being called with an index past the end.
    if (wave >= static_cast<int>(DungeonManager::selectRegion.wave.size())) {
        SetState(IngameState::Victory);
        co_return;
    }
    SetWaveData();
    // The cover is not awaited. This routine ends in the Transition state, and the second callback
    // starts the next wave when the cover is done.
    ShowCover(false, [this] { PrepareNextWave(); }, [this] { SetState(IngameState::MonsterCreate); });
}

// Rest heals a percentage of maximum HP, not of what is missing: a value of 10 with a maximum of
// 500 gives 50. Without the condition nothing happens.
void WaveBattleManager::ApplyRest() {
    if (const ConditionPtr rest = playerUnit->FindCondition(ConditionId::Rest))
        playerUnit->IncreaseHp(playerUnit, PercentOf(rest->Value(), playerUnit->GetMaxHp()));
}

Routine WaveBattleManager::OfferStageEvent() {
    using enum PopupStageEvent::EventType;
    PopupStageEvent& offers = PopupStageEvent::Instance();
    offers.Show(wave, waveData);
    OnStageEventShown();
    co_await WaitWhile([] { return PopupManager::Instance().CheckShowPopup("PopupStageEvent"); });
    StageSkillManager::Instance().SetStageSkillIcon();

    // The choice is read after the popup has closed. With nothing selected the type is None, and
    // no branch below runs.
    const PopupStageEvent::EventType taken = offers.selectContent ? offers.selectContent->type : None;
    if (taken == Keepsake || taken == Heal) {
        co_await StageSkillManager::Instance().ShowGetStageSkill();
    } else if (taken == Reward) {
        co_await StageRewardManager::Instance().rewardBoxIcon->Show();
    } else if (taken == Cheacter) {
        PopupLeaderChange::Instance().Show(playerUnit);
        co_await WaitWhile([] { return PopupManager::Instance().CheckShowPopup("PopupLeaderChange"); });
    }
}

void WaveBattleManager::PrepareNextWave() {
    DealWaveDeck();
    skillSelectUI->Init();
    playerUnit->ResetCharacter();
    SetMap();
}

void WaveBattleManager::DealWaveDeck() {
    playerUnit->RefreshDeck();
}

// The result opens only after the base class's ending has played to its end.
Routine WaveBattleManager::PlayEnding(bool won) {
    co_await IngameManager::PlayEnding(won);
    ShowResult(won);
}

}  // namespace vorak
