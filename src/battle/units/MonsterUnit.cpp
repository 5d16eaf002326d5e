// Set-up, intentions, targeting and the states of the animations.
#include "battle/units/MonsterUnit.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/views/BattleScreen.h"
#include "battle/units/views/Cues.h"
#include "battle/units/views/FindView.h"
#include "battle/units/views/MonsterView.h"
#include "battle/units/views/UnitPanel.h"
#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "player/DungeonManager.h"
#include "player/MissionManager.h"
#include "ui/PublicFunction.h"
#include "ui/TutorialSteps.h"
#include "ui/effects/MoveTextManager.h"

namespace vorak {
namespace {

// Monsters of this size fill the field and get no outline.
constexpr int kColossalSize = 4;
// Seconds between two start skills of the same monster; the first plays without a wait.
constexpr float kStartSkillGap = 0.35f;
// The last monster of a wave falls in slow motion, for this much game time.
constexpr float kSlowMotionScale = 0.2f;
// At a scale of 0.2, these 0.2 seconds of game time last about one real second (0.2 / 0.2).
constexpr float kSlowMotionTime = 0.2f;
// The Metastasis number stands just before the intention that it will feed, clear of its icon and number.
constexpr Vec2 kMetastasisBeforeIntention{-88, 0};

// Size 1 gives 0.6 and size 2 gives 0.9; every other size, 3 and 4 included, gives the full 1.
float SizeFactor(int monsterSize) {
    return monsterSize == 1 ? 0.6f : monsterSize == 2 ? 0.9f : 1.f;
}

}  // namespace

VORAK_COMPONENT(MonsterUnit);

// The present value goes in as the fallback, so the default of 0.5 seconds stays when the
// attribute is not set.
void MonsterUnit::Configure(const Attributes& attributes) {
    summonTime = attributes.GetFloat("summonTime", summonTime);
}

void MonsterUnit::Awake() {
    view_ = FindView<MonsterView>(GetNode());
    monsterUI = FindView<MonsterPanel>(GetNode());
    conditionPoint = Bind("ConditionPoint");
    if (auto* button = GetNode()->Get<Button>()) Listen(button->clicked, [this] { OnClick_Unit(); });
}

// The time scale is global and outlives the monster, so a pending slow motion is ended here.
// Otherwise the whole game could stay at a fifth of its speed after the node is gone.
void MonsterUnit::OnDestroy() {
    if (slowMotionEnd_.IsPending()) DeadSlowEnd();
}

UnitPanel& MonsterUnit::Panel() const {
    return *monsterUI;
}

// The common start of both set-ups. It leaves the monster hidden, untouchable and Dead, so
// GetEnemy() does not count it until SummonAnimation or IdleAnimation changes its state.
void MonsterUnit::Init() {
    hitPoint = view_->HitPoint();
    HideTargetUI();
    monsterUI->Init(*this);
    monsterUI->SetHpBarShown(false);
    ClearConditions();
    SetActive(false);
    currentState = State::Dead;
    isCanTouch = false;
}

// The order matters. The stats must be worked out before SetHP can fill up to GetMaxHp(), and the
// manager, the hit points and the pattern must be in place before SkillSetting, whose switch test
// may read all three.
void MonsterUnit::SetMonster(const WaveSetCsv::Data& wave, const MonsterCsv::Data& monster,
                             MonsterUnitManager* manager) {
    Init();
    unitManager = manager;
    tableData = monster;
    baseStat.CalcMonsterStat(monster, wave, DungeonManager::selectDifficulty);
    SetHP(GetMaxHp());
    shield = 0;
    RefreshShield();

    const float size = SizeFactor(monster.monsterSize);
    view_->SetPicture(monster.resName, size);
    monsterUI->FitToSize(size);
    // Read only after FitToSize, which may shift the panel. The point goes through canvas space
    // because the icon and the condition point need not share a parent: the icon's origin is moved
    // by -88 on x, then turned into the parent's local space.
    const Vec2 beforeIntention = monsterUI->IntentionNode()->ToCanvas().origin + kMetastasisBeforeIntention;
    conditionPoint->SetLocalPosition(conditionPoint->Parent()->FromCanvas(beforeIntention));
    // The first skill is chosen here already, so that WaveMonsterCreate can show the intention as
    // soon as the monster has appeared.
    ChangePattern(monster.patternId);
    SkillSetting();
    takeDamageValue = 0;
}

// Sets neither stats, pattern nor manager. DeadAnimation asks the manager whether others remain,
// so Dead must not be called on a monster set up only this way.
void MonsterUnit::SetMonsterModelOnly(const MonsterCsv::Data& monster) {
    Init();
    tableData = monster;
    view_->SetPicture(monster.resName, static_cast<float>(monster.monsterSize));
    SetActive(true);
    IdleAnimation();
}

// Plays the skills in table order, each to its end before the next. The gap falls only between
// them: three skills wait twice, 0.7 seconds in all.
Routine MonsterUnit::UseStartSkillCondition() {
    for (std::size_t i = 0; i < tableData.startSkillCondition.size(); ++i) {
        if (i > 0) co_await WaitSeconds(kStartSkillGap);
        co_await Battle::Current().skillEffectUI->ShowEnemySkill(
            MonsterSkillCsv::GetData(tableData.startSkillCondition[i]), this);
    }
}

void MonsterUnit::IntentionShow() {
    monsterUI->ShowIntention(currentSkill);
}

void MonsterUnit::IntentionHide() {
    monsterUI->UseIntention();
}

void MonsterUnit::RefreshIntention() {
    monsterUI->RefreshIntention();
}

void MonsterUnit::IntentionDescShow() {
    TutorialSteps::Next(TutorialStep::ConditionInfomation);
    Battle::Current().GetScreen().ShowEnemyIntention(*this);
}

// While the tutorial stands at this step the description stays open, whatever asks to close it.
void MonsterUnit::IntentionDescHide() {
    if (!TutorialSteps::IsAt(TutorialStep::ConditionInfomation_End)) Battle::Current().GetScreen().HideEnemyIntention();
}

void MonsterUnit::RefreshCondition() {
    BaseUnit::RefreshCondition();
    RefreshIntention();
}

void MonsterUnit::SetTargetUI(bool isRandom) {
    monsterUI->ShowTargetUI(isRandom);
    view_->SetOutline(tableData.monsterSize != kColossalSize);
}

void MonsterUnit::HideTargetUI() {
    monsterUI->HideTargetUI();
    view_->SetOutline(false);
}

// Init clears isCanTouch, and SetMonsterTouch sets it for the whole wave, so a new monster takes
// no clicks until the manager allows them.
void MonsterUnit::OnClick_Unit() {
    // One that is still fading out is no target.
    if (isCanTouch && IsLiving()) Battle::Current().OnClick_Monster(this);
}

void MonsterUnit::ShowHit(int absorbed, int damage, bool gotThrough) {
    if (gotThrough) Cues::Effect("Effect_BloodExplosion", monsterUI->HpEdgePosition());
    MoveTextManager::Instance().ShowParabolaText(Cues::Layer(), hitPoint->WorldPosition(), Color::White(),
                                                 PublicFunction::DamageString(absorbed, damage), 50);
}

// The mission counts only the local player's hits, while the signal goes out for a hit by either
// player and for poison, even poison without a source. Hits below 1 count for neither.
void MonsterUnit::RecordHit(DamageType type, int damage, const BaseUnit* source) {
    if (damage < 1) return;
    if (source && source->IsLocalPlayer()) MissionManager::IncreaseMissionProgress(MissionType::DealDamage, damage);
    if ((source && source->isPlayer) || HasFlag(type, DamageType::Poison))
        Battle::Current().monsterDamaged.Emit(damage);
}

void MonsterUnit::AfterHit() {
    IsAlive() ? HitAnimation() : Dead();
}

// The node has to be active again before the animation starts, since Init switched it off.
void MonsterUnit::SummonAnimation() {
    currentState = State::Summon;
    SetActive(true);
    view_->PlaySummon(summonTime, [this] { IdleIfAlive(); });
    Cues::Sound("snd_mon_summon");
}

void MonsterUnit::IdleAnimation() {
    currentState = State::Idle;
    view_->PlayIdle();
}

// The summon, attack and hit animations all end here, possibly after the monster has died. Without
// the test a late callback would set a dead monster back to Idle, and GetEnemy() would count it
// again.
void MonsterUnit::IdleIfAlive() {
    if (IsAlive() && IsLiving()) IdleAnimation();
}

// Stops a hit routine that is still running; its end would otherwise put the monster into Idle in
// the middle of the attack.
void MonsterUnit::AttackAnimation() {
    currentState = State::Attack;
    StopAllRoutines();
    view_->PlayAttack([this] { IdleIfAlive(); });
}

// Further hits during the animation do not restart it, so a quick series of hits shows one
// reaction.
void MonsterUnit::HitAnimation() {
    if (currentState == State::Hit) return;
    currentState = State::Hit;
    StopAllRoutines();
    StartRoutine(StartHitAnim());
}

Routine MonsterUnit::StartHitAnim() {
    HideTargetUI();
    co_await view_->PlayHit();
    IdleIfAlive();
}

// Each call counts a kill, so it should run once per monster. The debuffs are counted first, while
// the conditions are still as the last blow left them, and the triggers run before the state turns
// to Dead.
void MonsterUnit::Dead() {
    MissionManager::IncreaseMissionProgress(MissionType::KillMonster, 1);
    if (CountConditions(ConditionType::Debuff) > 0) {
        MissionManager::IncreaseMissionProgress(MissionType::KillDebuffedMonster, 1, DungeonManager::selectRegion.id);
    }
    TriggerCondition(ConditionId::Holding, ConditionId::Suppression);
    TriggerCondition(ConditionId::Scar, ConditionId::Wound);
    DeadAnimation();
}

// The state must change before the manager is asked: CheckRemainMonster goes by state, so this
// monster would otherwise count itself as remaining and the slow motion would never start. The
// node stays active until the death animation is over.
void MonsterUnit::DeadAnimation() {
    currentState = State::Dead;
    if (!unitManager->CheckRemainMonster()) {
        Time::scale = kSlowMotionScale;
        slowMotionEnd_ = Invoke(kSlowMotionTime, DeadSlowEnd);
    }
    StopAllRoutines();
    HideTargetUI();
    monsterUI->SetShown(false);
    view_->PlayDeath([this] { SetActive(false); });
}

void MonsterUnit::DeadSlowEnd() {
    Time::scale = 1;
}

void MonsterUnit::Flip(bool isFlip) {
    view_->Flip(isFlip);
}

// Holds one set of values only; a second call before RevertBeforeTransform overwrites the first.
void MonsterUnit::SetBeforeTransform() {
    beforeParent_ = GetNode()->Parent();
    beforePos_ = GetNode()->LocalPosition();
    beforeScale_ = GetNode()->Scale();
}

// The parent comes first, because the saved position and scale are relative to it.
void MonsterUnit::RevertBeforeTransform() {
    GetNode()->SetParent(beforeParent_, Keep::Local);
    GetNode()->SetLocalPosition(beforePos_);
    GetNode()->SetScale(beforeScale_);
}

}  // namespace vorak
