// The scene's wiring, and what the screen does for the rules. IngameTurns.cpp has the turn loop.
#include "battle/flow/IngameManager.h"

#include <fmt/ranges.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/PopupBossWarning.h"
#include "battle/flow/PopupPause.h"
#include "battle/flow/hand/AddSkillEffect.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/hud/AwakenSkillEffectUI.h"
#include "battle/flow/hud/BattleStateUI.h"
#include "battle/flow/hud/PlayerUI.h"
#include "battle/flow/hud/SkillDescUI.h"
#include "battle/flow/loot/StageSkillIcon.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/widgets/Button.h"
#include "platform/Log.h"
#include "player/DungeonManager.h"
#include "player/MissionManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/TutorialSteps.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/popups/PopupManager.h"

namespace vorak {

// Binds first, then wires the parts to each other, then initialises them. The mode's own Init
// comes last and so finds everything in place.
void IngameManager::Awake() {
    mainBG = Bind<Image>("mainBG");
    hillBG = Bind<Image>("hillBG");
    tx_Turn = Bind<Text>("tx_Turn");
    playerUnit = Bind<PlayerUnit>("PlayerUnit");
    monsterUnitManager = Bind<MonsterUnitManager>("Monsters");
    skillEffectUI = Bind<SkillEffectUI>("SkillEffectUI");
    battleStartUI = Bind<BattleStateUI>("BattleStateUI");
    skillSelectUI = Bind<SkillSelectUI>("SkillSelectUI");
    monsterDescUI = Bind<SkillDescUI>("MonsterDesc");
    playerDescUI = Bind<SkillDescUI>("PlayerDesc");
    awakenSkillEffectUI = Bind<AwakenSkillEffectUI>("AwakenSkillEffectUI");
    stageSkillBar_ = Bind<StageSkillBar>("StageSkills");
    addSkillEffect_ = Bind<AddSkillEffect>("AddSkillEffect");
    tr_BottomUI = Bind("BottomUI");
    tr_BottomBlock = Bind("BottomUI/BottomBlock");
    playerUI_ = Bind<PlayerUI>("BottomUI/PlayerUI");

    playerUnit->playerUI = playerUI_;
    // The skip button lies outside the hand bar's own node, so it is handed over before the bar's
    // Init.
    skillSelectUI->btn_Skip = Bind<Button>("BottomUI/Skip");
    OnClick("Pause", &IngameManager::OnClick_Exit);
    // A pause request from elsewhere takes the same path as the button, with the same refusals.
    Listen(PopupManager::pauseRequested, [this] { OnClick_Exit(); });

    skillSelectUI->Init();
    playerDescUI->Init();
    monsterDescUI->Init();
    battleStartUI->Hide();
    Init();
}

void IngameManager::Start() {
    Log::Info("게임시작");
    // The list is static and would otherwise carry the last battle's progress into this one.
    MissionManager::li_MissionProgressForSendServer.clear();
    wave = 0;
    // SetMap takes the background's name from the wave data, so the wave has to be loaded before
    // it.
    SetWaveData();
    SetMap();
    clearTime = 0;
    clearTimerActive = false;
    // A versus match has a fixed maximum of one point; other modes read theirs from the global
    // table.
    maxActionPoint = IsVersusMode() ? 1 : GlobalCsv::GetInt("ACTION_POINT_MAX");
    StartGame();
    // The squads wait out of sight until they run in.
    playerUnit->ResetCharacterPos();
    if (PlayerUnit* enemy = GetEnemyPlayerUnit()) enemy->ResetCharacterPos();
}

void IngameManager::ReturnLobby() {
    // Stops the turn loop and whatever it is waiting for before the scene goes.
    StopAllRoutines();
    SceneLoadManager::Instance().LoadScene(SceneType::Lobby);
}

// Reads the set for the current wave. The wave counts from 0, and one beyond the region's list
// throws std::out_of_range, so a mode must check for the last wave before it moves on.
void IngameManager::SetWaveData() {
    waveData = WaveSetCsv::GetData(DungeonManager::selectRegion.wave.at(static_cast<std::size_t>(int{wave})));
}

void IngameManager::SetMap() {
    const SpriteManager& sprites = SpriteManager::Instance();
    const std::string& name = waveData.bgName;
    const int difficulty = DungeonManager::selectDifficulty;
    // A background "Cave" is loaded as "Cave" on normal difficulty and as "Cave_2" on difficulty
    // 2.
    mainBG->SetSprite(
        sprites.LoadTexture("BG", difficulty == Difficulty::Normal ? name : fmt::format("{0}_{1}", name, difficulty)));

    // The hill layer depends on the name alone, with exactly this spelling, and its texture has no
    // variant by difficulty.
    const bool hasHill = name.find("Hill") != std::string::npos;
    hillBG->SetActive(hasHill);
    if (hasHill) hillBG->SetSprite(sprites.LoadTexture("Hill", name));
}

// Empty while no wave has been saved.
std::string IngameManager::LoadTurnList() const {
    return fmt::to_string(fmt::join(li_Turn, ","));
}

// A tap on the present target is ignored before the taunt is looked at, so it gives no notice.
// While a monster taunts, no tap can change the target.
void IngameManager::OnClick_Monster(MonsterUnit* monster) {
    if (playerUnit->currentTarget.Get() == monster) return;
    if (monsterUnitManager->CheckProvocationMonster()) {
        MoveTextManager::Instance().ShowUpText_Notice(LanguageCsv::GetString("WARNING_TAUNT"));
        return;
    }
    SoundManager::Instance().PlayEFX("snd_targetOn");
    // Reached only when the target really changes, so a refused tap does not advance the tutorial.
    TutorialSteps::Next(TutorialStep::ChangeTarget);
    playerUnit->SetPlayerTarget(monster);
}

void IngameManager::OnClick_Exit() {
    // The mode has the last word through IsCanPause; a tutorial refuses in every mode.
    if (TutorialSteps::isTutorialPlaying || !IsCanPause()) return;
    PlayTouchSound();
    PopupPause::Instance().Show();
}

// The block and the player's panel travel together and keep their local placement, so they sit in
// the new parent as they sat in the old one. The panel's hideable parts are switched off while it
// is lent out.
void IngameManager::MoveBottomUI(Node* parent) {
    playerUI_->SetActiveHideObject(!parent);
    for (Node* part : {tr_BottomBlock, playerUI_->GetNode()})
        part->SetParent(parent ? parent : tr_BottomUI, Keep::Local);
}

HandBar& IngameManager::GetHandBar() {
    return *skillSelectUI;
}

Routine IngameManager::ShowBossWarning() {
    return PopupBossWarning::Instance().ShowWarning();
}

void IngameManager::ShowEnemyIntention(MonsterUnit& monster) {
    // Shows the skill the monster holds at this moment, so the panel has to be shown again after a
    // new one is chosen.
    monsterDescUI->ShowEnemyIntention(monster.currentSkill.skill_value, monster);
}

void IngameManager::HideEnemyIntention() {
    monsterDescUI->Hide();
}

void IngameManager::ShowAwakenBanner(const CharacterPtr& character, bool isLeaderSkill) {
    awakenSkillEffectUI->AddEffect(character, isLeaderSkill);
}

void IngameManager::ShowStageSkillIcons(const std::vector<StageSkillCsv::Data>& skills) {
    stageSkillBar_->Show(skills);
}

// Hands the bar's routine straight to the caller, who has to await it.
Routine IngameManager::PlayNewestStageSkillIcon() {
    return stageSkillBar_->PlayNewest();
}

Routine IngameManager::ShowAddedCards(int count, PlayerUnit* receiver, SkillPtr card) {
    return addSkillEffect_->ShowEffect(count, receiver, std::move(card));
}

}  // namespace vorak
