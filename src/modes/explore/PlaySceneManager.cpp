/*
 * Runs a stage battle on top of the shared wave battle and adds a clear timer, an enrage turn,
 * retries of a wave and the tutorial's fixed decks. SetUpRun prepares the squad and saves the
 * start of the first wave; PrepareNextWave saves that of each later one. A lost wave can be
 * replayed from this save through ReplayCurrentWave. Most overrides call the base and add their
 * own step before or after it, and that order often matters.
 */
#include "modes/explore/PlaySceneManager.h"

#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/hud/BattleStateUI.h"
#include "battle/flow/hud/Pop.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "battle/units/StageSkillManager.h"
#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/explore/PopupRetry.h"
#include "modes/explore/PopupStageResult.h"
#include "player/DungeonManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"
#include "ui/popups/PopupContentOpen.h"
#include "ui/popups/PopupManager.h"

namespace vorak {
namespace {

// 59:59:999, the most that the label can show.
constexpr int kLongestClearTime = 3599999;
constexpr Color kEnrageTint = Color::Rgb(0xFF9E9E);

// The columns of a wave's `turnEvent`.
constexpr std::size_t kEnrageTurn = 0;
// A row of {5, 12, 30} enrages on turn 5 with skill piece 12 at value 30. A row that is not empty
// needs all three columns, as Enrage reads the last two with at().
constexpr std::size_t kEnragePiece = 1;
constexpr std::size_t kEnrageValue = 2;

int StageId() {
    return DungeonManager::selectRegion.id;
}

}  // namespace

VORAK_COMPONENT(PlaySceneManager);

void PlaySceneManager::Awake() {
    WaveBattleManager::Awake();
    tx_ClearTimer = Bind<Text>("tx_ClearTimer");
    tx_EnrageTurn = Bind<Text>("tx_EnrageTurn");
}

void PlaySceneManager::Init() {
    SceneLoadManager::SetCurrentScene(SceneType::Play);
}

// The tutorial ignores the player's own squad and level: it takes the starters at level 1, the hit
// point bonus of level 1 and a fixed first deck. DealWaveDeck deals the second.
void PlaySceneManager::SetUpRun() {
    if (TutorialSteps::isTutorialPlaying) {
        CharacterList starters;
        for (const int id : GlobalCsv::GetIntList("START_CHARATER")) starters.push_back(CharacterData::Make(id, 1));
        playerUnit->Init(true, PlayerLevelCsv::GetData(1).hpBonus, std::move(starters));
        playerUnit->TutorialRefreshDeck(1);
    } else {
        SetUpSquad(PlayerManager::playerData.levelTable.hpBonus, PlayerManager::GetSelectCharacter());
    }
    LogAnalyticsEvent(Format("ExploreBegin{0}", StageId()), RunParameters());
    SetClearTimeText();
    // Has to follow the squad's setup, since it stores the hit points that playerUnit has now.
    SaveWaveStart();
}

EventParameters PlaySceneManager::RunParameters() const {
    return {{"StageId", StageId()},
            {"Difficult", DungeonManager::selectDifficulty},
            {"CharInfo", playerUnit->GetSelectCharacterInfo()},
            {"UserLevel", int{PlayerManager::playerData.level}}};
}

// Normal starts with no stage skill, Hard with the stage's hard one, and what is left with the
// very hard one.
std::vector<int> PlaySceneManager::StartingStageSkills() const {
    if (DungeonManager::selectDifficulty == Difficulty::Normal) return {};
    const RegionCsv::Data& stage = DungeonManager::selectRegion;
    return {DungeonManager::selectDifficulty == Difficulty::Hard ? stage.hardStageSkill : stage.veryHardStageSkill};
}

void PlaySceneManager::Update() {
    if (!clearTimerActive) return;
    // Counts in milliseconds, so a frame of 0.25 seconds adds 250. At the cap the time stands
    // still: 3599990 plus 16 gives 3599999.
    clearTime = std::min<int>(clearTime + TruncToInt(Time::Delta() * 1000), kLongestClearTime);
    SetClearTimeText();
}

void PlaySceneManager::SetClearTimeText() {
    tx_ClearTimer->SetText(SubUtil::GetTimeString_FromMilliSecond(clearTime));
}

void PlaySceneManager::SetMap() {
    WaveBattleManager::SetMap();
    // Takes back the enrage of the wave before. The tints are killed before the colour is set, or
    // one still running would go on colouring the layer.
    battleStartUI->SetEnrage(false);
    for (Image* layer : {mainBG, hillBG}) {
        Tweens::Kill(layer);
        layer->SetColor(Color::White());
    }
    ShowEnrageCountdown(waveData.turnEvent.empty() ? 0 : waveData.turnEvent[kEnrageTurn]);
}

// Zero or less clears the label, which covers both a wave without an event and a turn at or past
// the enrage.
void PlaySceneManager::ShowEnrageCountdown(int turnsLeft) {
    tx_EnrageTurn->SetText(
        turnsLeft > 0 ? "<sprite name=icon_condition_57> " + LanguageCsv::GetString("REMAIN_TURN", turnsLeft) : "");
}

void PlaySceneManager::SetEnrageTurnText() {
    // With an enrage on turn 5, turn 3 shows 2 left, and turn 5 gives 0 and an empty label.
    const int turnsLeft = waveData.turnEvent.empty() ? 0 : waveData.turnEvent[kEnrageTurn] - GetTurn();
    ShowEnrageCountdown(turnsLeft);
    if (turnsLeft > 0) Pop(tx_EnrageTurn->GetNode(), 1.3f);
}

Routine PlaySceneManager::AnnounceTurn(Ref<PlayerUnit> unit) {
    SetEnrageTurnText();
    // The enrage takes the place of the usual announcement. The test is for the exact turn, so
    // later turns of the wave are announced as usual and do not set it off again.
    if (!waveData.turnEvent.empty() && turn == waveData.turnEvent[kEnrageTurn]) {
        co_await Enrage();
    } else {
        co_await WaveBattleManager::AnnounceTurn(unit);
    }
    co_await ExplainCounterAttack();
}

Routine PlaySceneManager::Enrage() {
    battleStartUI->SetEnrage(true);
    // The tint is not awaited and runs alongside the banner. The monsters' skill below waits until
    // the banner is done.
    for (Image* layer : {mainBG, hillBG}) Tweens::Tint(layer, kEnrageTint, 1);
    co_await battleStartUI->Show(BattleStateUI::State::EnrageStart, turn, LanguageCsv::GetString("PLAYER"));
    const std::vector<int>& event = waveData.turnEvent;
    co_await monsterUnitManager->UseSkill_All(SkillPieceData(event.at(kEnragePiece), event.at(kEnrageValue), 0));
}

// Explains counter attack the first time a monster with it appears, and holds the turn until the
// popup is closed. The flag set here tells ReturnLobby to make the notice due again.
Routine PlaySceneManager::ExplainCounterAttack() {
    const MonsterUnit* monster = monsterUnitManager->CheckMonsterCondition(ConditionId::CounterAttack);
    if (!monster || PopupContentOpen::WasShown(PopupContentOpen::Type::CounterAttack)) co_return;
    isCounterAttackMonsterAppear = true;
    PopupContentOpen::Instance().Show_CounterAttack(
        SkillManager::GetConditionDesc(*monster->FindCondition(ConditionId::CounterAttack), SkillApplyValue(*monster)));
    co_await WaitWhile([] { return PopupManager::Instance().CheckShowPopup("PopupContentOpen"); });
}

Routine PlaySceneManager::PlayCards(Ref<PlayerUnit> unit) {
    // The clock starts with the first cards of a wave and runs on through its turns until
    // OnWaveEnded, so the scenes between waves do not count.
    clearTimerActive = true;
    return WaveBattleManager::PlayCards(unit);
}

void PlaySceneManager::NextTurn() {
    WaveBattleManager::NextTurn();
    MissionManager::IncreaseMissionProgress(MissionType::BeginTurn, 1);
}

void PlaySceneManager::OnWaveEnded() {
    SaveTurn();
    clearTimerActive = false;
}

void PlaySceneManager::OnWaveCleared() {
    MissionManager::IncreaseMissionProgress(MissionType::ClearWave, 1, StageId());
}

void PlaySceneManager::OnStageEventShown() {
    TutorialSteps::Next(TutorialStep::WaitSkill_6);
}

void PlaySceneManager::DealWaveDeck() {
    if (TutorialSteps::isTutorialPlaying) {
        playerUnit->TutorialRefreshDeck(2);
    } else {
        playerUnit->RefreshDeck();
    }
}

void PlaySceneManager::PrepareNextWave() {
    WaveBattleManager::PrepareNextWave();
    // Saved after the base has prepared the wave, so that a retry starts from the state in which
    // the wave really began.
    SaveWaveStart();
}

void PlaySceneManager::SaveWaveStart() {
    saveData = {playerUnit->hp, StageSkillManager::Instance().li_StageSkill};
    // Retries are counted per wave, so each new wave has the full number again.
    retryCount = 0;
    useAdRetry = false;
}

// Puts back the hit points and stage skills from the save, clears the action points and monsters,
// and starts the turns from 0, which also restarts the enrage countdown.
void PlaySceneManager::RestoreWaveStart() {
    playerUnit->SetHP(saveData.hp);
    playerUnit->actingPoint = 0;
    playerUnit->RefreshActionPoint();
    monsterUnitManager->DeleteAllMonster();
    StageSkillManager::Instance().li_StageSkill = saveData.li_StageSkill;
    StageSkillManager::Instance().SetStageSkillIcon();
    // Calls the base on purpose. This class's own PrepareNextWave would save again and set
    // retryCount to 0, and the limit in ShowResult would then never be reached.
    WaveBattleManager::PrepareNextWave();
    playerUnit->ResetCharacterPos();
    SetTurn(0);
}

void PlaySceneManager::ReplayCurrentWave() {
    // The routines of the lost battle must end first, or they would go on acting on the restored
    // wave.
    StopAllRoutines();
    ShowCover(
        false, [this] { RestoreWaveStart(); },
        [this] {
            SoundManager::Instance().PlayBGM(kMusic);
            // The state is set back to monster creation before the scene routine starts over, as
            // the old monsters were deleted.
            SetState(IngameState::MonsterCreate);
            StartRoutine(StartScene());
        });
}

bool PlaySceneManager::CanSuspend() const {
    return !TutorialSteps::isTutorialPlaying && WaveBattleManager::CanSuspend();
}

// Counts the missions as soon as it is called, before the ending plays. A win with a debuff still
// on the squad counts for both missions.
Routine PlaySceneManager::PlayEnding(bool won) {
    if (won) {
        MissionManager::IncreaseMissionProgress(MissionType::ClearStage, 1, StageId());
        if (playerUnit->CountConditions(ConditionType::Debuff) > 0)
            MissionManager::IncreaseMissionProgress(MissionType::ClearStageDebuffed, 1, StageId());
    }
    return WaveBattleManager::PlayEnding(won);
}

void PlaySceneManager::ShowResult(bool won) {
    // No retry is offered in the first wave. With a limit of 1, the first loss raises the count to
    // 1 and opens the retry popup, and a second loss in the same wave goes to the result. The
    // count rises with the offer, whether or not the player takes it.
    if (!won && wave != 0 && retryCount < GlobalCsv::GetInt("INGAME_RETRY_COUNT")) {
        ++retryCount;
        PopupRetry::Instance().Show(this);
        return;
    }
    PopupStageResult::Instance().Show(won ? PopupStageResult::PopupType::Win : PopupStageResult::PopupType::Lose, this);
}

void PlaySceneManager::Del_Pause() {
    EventParameters parameters = RunParameters();
    // Waves are counted from 0 in the code, so the log adds 1: the third wave, with wave at 2, is
    // logged as 3.
    parameters.insert(parameters.end(), {{"RemainHP", GetRemainHp()},
                                         {"RemainMana", int{playerUnit->mana}},
                                         {"Turn", LoadTurnList()},
                                         {"WaveStep", int{wave} + 1}});
    LogAnalyticsEvent(Format("ExploreGiveUp{0}", StageId()), parameters);
    ReturnLobby();
}

void PlaySceneManager::ReturnLobby() {
    // The notice is due again in the next battle.
    if (isCounterAttackMonsterAppear) PopupContentOpen::SetShown(PopupContentOpen::Type::CounterAttack, false);
    WaveBattleManager::ReturnLobby();
}

}  // namespace vorak
