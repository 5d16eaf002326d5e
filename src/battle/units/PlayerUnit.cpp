// Set-up, mana, action points, targets, reactions and the squad's animations.
#include "battle/units/PlayerUnit.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/views/BattleScreen.h"
#include "battle/units/views/Cues.h"
#include "battle/units/views/UnitPanel.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "player/MissionManager.h"
#include "ui/PublicFunction.h"
#include "ui/character/PlayerCharacter.h"
#include "ui/effects/MoveTextManager.h"

namespace vorak {
namespace {

constexpr float kManaTextRise = 120;
constexpr float kActionPointTextRise = 60;
// The pause before a shield that a played card triggers.
constexpr float kStanceDelay = 0.1f;

// Green above the base value, red below it, and no colour tag when they are equal.
std::string StatText(int value, int base) {
    if (value == base) return std::to_string(value);
    return fmt::format("<color=#{}>{}</color>", value > base ? "00FF00" : "FF0000", value);
}

// With a maximum of 3, 0 is red, 1 and 2 are orange, and 3 or more is plain. Zero is tested first,
// so it is red even when the maximum is 0 too.
std::string ActionPointText(int points, int max) {
    if (points == 0) return fmt::format("<color=#FF0000>{0}</color>/{1}", points, max);
    if (points < max) return fmt::format("<color=#FFAE00>{0}</color>/{1}", points, max);
    return fmt::format("{0}/{1}", points, max);
}

// Polls the model's state through a plain pointer, so the model has to outlive the wait.
Wait UntilState(const PlayerCharacter* model, PlayerCharacter::State state) {
    return WaitUntil([model, state] { return model->currentState == state; });
}

}  // namespace

VORAK_COMPONENT(PlayerUnit);

// The sort makes li_Model[i] the place of li_Character[i], which ChangeCharacter relies on. Names
// are compared as text.
void PlayerUnit::Awake() {
    hitPoint = Bind("HitPoint");
    conditionPoint = Bind("ConditionPoint");
    li_Model = GetNode()->GetInChildren<PlayerCharacter>();
    // The places are drawn from back to front, and named in squad order.
    std::ranges::stable_sort(li_Model, {}, [](const auto* model) { return model->GetNode()->Parent()->Name(); });
}

UnitPanel& PlayerUnit::Panel() const {
    return *playerUI;
}

// bonusHp must be set before ChangeCharacter, which works it into the stats, and only then can
// SetHP fill up to the new maximum.
void PlayerUnit::Init(bool isMine, int hpBonus, CharacterList squad) {
    isMyUnit = isMine;
    bonusHp = hpBonus;
    ChangeCharacter(std::move(squad));
    SetHP(GetMaxHp());
    actingPoint = 0;
    RefreshActionPoint();
}

void PlayerUnit::ChangeCharacter(CharacterList squad) {
    li_Character = std::move(squad);
    ChangeCharacter();
}

// Needs at least as many characters as there are models, as at() throws otherwise. Hit points are
// capped but not refilled: 900 becomes 700 under a new maximum of 700, while 500 stays 500.
void PlayerUnit::ChangeCharacter() {
    for (std::size_t i = 0; i < li_Model.size(); ++i) li_Model[i]->Init(li_Character.at(i)->tableData, li_Character[i]);
    baseStat.CalcCharacterStat(li_Character, bonusHp);
    hp = std::min<int>(hp, GetMaxHp());
    currentTarget = nullptr;
    ResetCharacter();
}

// Leaves hit points and action points alone; Init sets those itself.
void PlayerUnit::ResetCharacter() {
    shield = 0;
    mana = 0;
    shuffleCount = 0;
    ClearConditions();
    RefreshMana();
    RefreshShield();
    RefreshHpBar();
}

void PlayerUnit::ResetCharacterPos() {
    for (PlayerCharacter* model : li_Model) model->ResetCharacterPos();
}

// The whole squad reacts together: with Damaged if anything got through the shield, with Defend if
// it took the full hit. The extra hit effect is for the local player's unit only.
void PlayerUnit::ShowHit(int absorbed, int damage, bool gotThrough) {
    if (gotThrough) Cues::Effect("Effect_GreenBlood", playerUI->HpEdgePosition());
    for (PlayerCharacter* model : li_Model) gotThrough ? model->Damaged() : model->Defend();
    MoveTextManager::Instance().ShowUpText(Cues::Layer(), hitPoint->WorldPosition(), Color::White(),
                                           PublicFunction::DamageString(absorbed, damage), 50, 80, Ease::InCubic);
    if (isMyUnit) Battle::Current().skillEffectUI->ShowHitEffect();
}

// Damage without a source, or dealt by the unit to itself, does not count towards the mission.
void PlayerUnit::RecordHit(DamageType /*type*/, int damage, const BaseUnit* source) {
    if (isMyUnit && source && source != this) MissionManager::IncreaseMissionProgress(MissionType::TakeDamage, damage);
}

// MindSeal stops the gain before any sound, text or mission progress. The mission counts how often
// mana is gained, not how much.
void PlayerUnit::AddMana(int value) {
    if (HasCondition(ConditionId::MindSeal)) return;
    Cues::Sound("snd_turn_skipMana");
    Cues::CounterGain(playerUI->ManaNode(), value, kManaTextRise);
    if (isMyUnit) MissionManager::IncreaseMissionProgress(MissionType::GainMana, 1);
    mana += value;
    ScalePingpong_Mana();
    Battle::Current().GetHandBar().RefreshEffect();
}

// Spending more than there is leaves 0, not a negative amount.
void PlayerUnit::UseMana(int value) {
    if (isMyUnit) MissionManager::IncreaseMissionProgress(MissionType::SpendMana, value);
    mana = std::max(0, mana - value);
    RefreshMana();
    Battle::Current().GetHandBar().RefreshEffect();
}

void PlayerUnit::RefreshMana() {
    playerUI->SetMana(mana);
}

void PlayerUnit::ScalePingpong_Mana() {
    RefreshMana();
    Cues::EffectBehind("Effect_ManaCharge", playerUI->ManaNode());
    StatPingPong(playerUI->ManaNode());
}

// A pulse still running is ended and the scale set back first, so that quick gains do not start
// from a half-grown node. The whole pulse lasts 0.1 + 0.2 + 0.1 = 0.4 seconds.
void PlayerUnit::StatPingPong(Node* node) {
    Tweens::Kill(node);
    node->SetScale(1);
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1.5f, 0.1f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(node, 1.f, 0.1f).SetEase(Ease::Linear));
}

// For Struggle, Value() is the hit point limit and count is the bonus. Debt comes last, so it cuts
// the raised maximum and cannot take it below 0: 3 with Vigor 1, Struggle 1 and Debt 2 gives 3.
int PlayerUnit::GetActionPointMax() const {
    int max = Battle::Current().maxActionPoint;
    if (const auto vigor = FindCondition(ConditionId::Vigor)) max += vigor->Value();
    if (const auto struggle = FindCondition(ConditionId::Struggle); struggle && IsHpAtMost(struggle->Value()))
        max += struggle->count;
    if (const auto debt = FindCondition(ConditionId::Debt)) max = std::max(0, max - debt->Value());
    return max;
}

// The maximum is worked out anew each time, since it depends on conditions that come and go.
// actingPoint is not capped to it.
void PlayerUnit::RefreshActionPoint() {
    actingPointMax = GetActionPointMax();
    playerUI->SetActionPoints(ActionPointText(actingPoint, actingPointMax));
}

// Points left over are dropped first, so they do not carry into the new total and the text shows
// the full refill.
void PlayerUnit::RefillSelectCount() {
    actingPoint = 0;
    IncreaseActionPoint(GetActionPointMax(), true);
}

void PlayerUnit::IncreaseActionPoint(int addValue, bool isShowText) {
    if (isShowText) Cues::CounterGain(playerUI->ActionPointNode(), addValue, kActionPointTextRise);
    actingPoint += addValue;
    RefreshActionPoint();
}

// Disease strikes once per call, however many points are spent. Its damage is dealt before its
// duration drops, while the condition is still there to read.
void PlayerUnit::DecreaseActionPoint(int value) {
    if (isMyUnit) MissionManager::IncreaseMissionProgress(MissionType::SpendActionPoints, value);
    actingPoint = std::max(0, actingPoint - value);
    RefreshActionPoint();
    if (const auto disease = FindCondition(ConditionId::Disease)) {
        TakeConditionDamage(*disease);
        ReduceConditionDuration(ConditionId::Disease);
    }
}

// A living target is kept. Otherwise a monster with Provocation goes first, then the last living
// one in slot order; with none left the target stays null.
void PlayerUnit::CheckPlayerTarget() {
    if (currentTarget && currentTarget->IsAlive()) {
        RefreshPlayerTargetUI();
        return;
    }
    currentTarget = nullptr;
    const MonsterUnitManager& monsters = *Battle::Current().monsterUnitManager;
    MonsterUnit* next = monsters.CheckProvocationMonster();
    if (!next) next = monsters.GetLastMonster();
    if (next) SetPlayerTarget(next);
}

// Both sides' units store their target, but only the local player's redraws the marker and the
// card texts.
void PlayerUnit::SetPlayerTarget(MonsterUnit* target) {
    currentTarget = target;
    targetUI_Monster = target;
    if (!isMyUnit) return;
    RefreshPlayerTargetUI();
    Battle::Current().GetHandBar().RefreshContent_SkillInfo();
}

// All markers are cleared first, so that the former target does not stay marked beside the new
// one.
void PlayerUnit::RefreshPlayerTargetUI() {
    Battle::Current().monsterUnitManager->HideMonsterTargetUI();
    if (targetUI_Monster) targetUI_Monster->SetTargetUI(false);
}

// Both conditions are added up and paid in one AddMana call, so ClearMind 2 and MindFocus 1 show a
// single gain of 3. Only ClearMind loses duration here.
Routine PlayerUnit::CheckCondition_StartTurn() {
    int amount = 0;
    if (const auto clearMind = FindCondition(ConditionId::ClearMind)) {
        amount += clearMind->Value();
        ReduceConditionDuration(ConditionId::ClearMind);
    }
    if (const auto mindFocus = FindCondition(ConditionId::MindFocus)) amount += mindFocus->Value();
    if (amount != 0) AddMana(amount);
    co_await NextFrame();
}

// The effects run one after another: the shield for an Attack card, the extra attack, the shield
// for any card, then AirStrike.
Routine PlayerUnit::CheckCondition_UseSkill(SkillPtr card) {
    if (card->type == CardType::Attack) {
        co_await WaitSeconds(kStanceDelay);
        if (const auto stance = FindCondition(ConditionId::DefenceStance)) AddShieldFromDef(*stance);
    }
    co_await AttackWithCondition(ConditionId::SkillAttack);
    if (const auto skillDefence = FindCondition(ConditionId::SkillDefence)) {
        co_await WaitSeconds(kStanceDelay);
        AddShieldFromDef(*skillDefence);
    }
    // 0 is even as well, so it is ruled out by itself. The count is reset only when AirStrike
    // fires; without the condition it keeps its value.
    if (useAttackSkillCount != 0 && useAttackSkillCount % 2 == 0 && HasCondition(ConditionId::AirStrike)) {
        useAttackSkillCount = 0;
        co_await AttackWithCondition(ConditionId::AirStrike);
    }
}

// The cards in hand, the stats and the monsters' intentions are all redrawn here, so a change of
// conditions needs no further refresh of them.
void PlayerUnit::RefreshCondition() {
    BaseUnit::RefreshCondition();
    Battle::Current().GetHandBar().RefreshContent();
    RefreshStat();
    Battle::Current().monsterUnitManager->RefreshIntention();
}

void PlayerUnit::RefreshStat() {
    playerUI->SetStats(StatText(GetAtk(), baseStat.atk), StatText(GetDef(), baseStat.def));
}

// The first model stands for the squad: the routine ends when that one is idle, whatever the
// others are doing.
Routine PlayerUnit::StartRun() {
    for (PlayerCharacter* model : li_Model) model->StartRun();
    co_await UntilState(li_Model.at(0), PlayerCharacter::State::Idle);
}

// The first model starts 0.1 seconds ahead of the rest, and the routine ends with its animation.
Routine PlayerUnit::Victory() {
    li_Model.at(0)->Victory();
    co_await WaitSeconds(0.1f);
    for (std::size_t i = 1; i < li_Model.size(); ++i) li_Model[i]->Victory();
    co_await UntilState(li_Model[0], PlayerCharacter::State::VictoryEnd);
}

// The first three fall together and the others 0.2 seconds later; min() keeps a smaller squad
// within bounds. The end is again taken from the first model.
Routine PlayerUnit::Dead() {
    constexpr std::size_t kFirstToFall = 3;
    for (PlayerCharacter* model : li_Model) model->Ready();
    for (std::size_t i = 0; i < std::min(kFirstToFall, li_Model.size()); ++i) li_Model[i]->Dead();
    co_await WaitSeconds(0.2f);
    for (std::size_t i = kFirstToFall; i < li_Model.size(); ++i) li_Model[i]->Dead();
    co_await UntilState(li_Model.at(0), PlayerCharacter::State::DeadEnd);
}

// Id and level in squad order, such as "101(5),203(7)".
std::string PlayerUnit::GetSelectCharacterInfo() const {
    std::vector<std::string> members;
    for (const CharacterPtr& member : li_Character)
        members.push_back(fmt::format("{0}({1})", member->characterId, member->level));
    return fmt::to_string(fmt::join(members, ","));
}

// The first member keeps its place and the rest are sorted, so 305, 210, 101 becomes 305, 101,
// 210, and the order of the others makes no difference. The test for an empty list is needed
// because begin() + 1 would be past its end.
std::vector<int> PlayerUnit::GetSelectCharacterID() const {
    std::vector<int> ids;
    for (const CharacterPtr& member : li_Character) ids.push_back(member->characterId);
    if (!ids.empty()) std::sort(ids.begin() + 1, ids.end());
    return ids;
}

}  // namespace vorak
