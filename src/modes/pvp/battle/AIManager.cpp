/*
 * Plays the computer opponent's turn in a versus battle. Play loops while the unit can act: it
 * waits, asks Decide for a card, and then uses the card or skips. Decide gathers the hand's
 * values, the expected damage and the unit's state into one Situation, and a beginner or a normal
 * strategy picks from that. A Decision without a card means a skip, and its reason serves only the
 * log.
 */
#include "modes/pvp/battle/AIManager.h"

#include <algorithm>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/hud/EnemySkillUI.h"
#include "battle/units/MonsterUnit.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "engine/core/Random.h"
#include "engine/templates/Templates.h"
#include "foundation/Format.h"
#include "modes/pvp/matching/ComputerOpponent.h"
#include "platform/Log.h"

namespace vorak {
namespace {

using AICard = AIManager::AICard;

// Each decision waits a random time between these bounds, in seconds.
constexpr float kShortestThought = 1.5f;
constexpr float kLongestThought = 2.5f;
// Up to this turn it saves mana unless it is threatened.
constexpr int kLastQuietTurn = 2;
// The normal strategy treats expected damage up to this value as no threat.
constexpr int kHarmlessDamage = 1;
// With more than these it can afford to skip.
constexpr int kSpareActionPoints = 3;

constexpr std::string_view kAttack = "공격 카드 사용";
constexpr std::string_view kDefend = "방어 카드 사용";

// The earliest card with the highest value above 0.
SkillPtr Best(const std::vector<AICard>& cards, int AICard::* value) {
    // The list must not be empty, or this would read past its end. Decide returns before any
    // strategy runs when no card is playable.
    const AICard& best = *std::ranges::max_element(cards, {}, value);
    return best.*value > 0 ? best.skillData : nullptr;
}

// Picks the first card without attack value, which need not be a defence card. If each card
// attacks, it skips rather than set off the counter.
AIManager::Decision AvoidCounter(const std::vector<AICard>& cards) {
    const auto harmless = std::ranges::find_if(cards, [](const AICard& card) { return card.atkValue <= 0; });
    if (harmless == cards.end()) return {nullptr, "몬스터가 반격이 있어서 스킵"};
    return {harmless->skillData, "몬스터가 반격이 있어서 데미지 없는 카드 사용"};
}

// Scores one attack piece. A piercing hit has the target's shield added, so 10 damage against a
// shield of 4 counts as 14 and ranks above a plain hit of 10.
int ExpectedDamage(const SkillPieceData& piece, const PlayerUnit& user) {
    const int damage = SkillManager::GetTargetConditionValue(user, piece.targetType,
                                                             SkillManager::GetPlayerSkillPieceAtkValue(piece, user));
    const bool pierces = user.HasCondition(ConditionId::Rush) || piece.Kind() == PieceKind::PierceAttack;
    return pierces ? WrapAdd(damage, user.currentTarget->GetShield()) : damage;
}

}  // namespace

VORAK_COMPONENT(AIManager);

void AIManager::SetAI(PlayerUnit* unit, EnemySkillUI* skillUI) {
    aiUnit = unit;
    aiSkillUI = skillUI;
    // Settled once per battle setup here; Decide uses it to choose the strategy on each action.
    isBeginner = ComputerOpponent::IsBeginner();
    Log::Info(Format("<color=#00F323>초보자 AI 여부 : {0}</color>", isBeginner));
}

Routine AIManager::Play() {
    // Checked again after the wait as well, because the unit or its target may have fallen in
    // between.
    while (CanAct()) {
        co_await WaitSeconds(Random::Range(kShortestThought, kLongestThought));
        // The effects of its last skip have played out meanwhile.
        if (!CanAct()) break;

        const Decision decision = Decide();
        if (!decision.reason.empty()) Log::Info(decision.reason);
        if (decision.card) {
            co_await UseSkill(decision.card);
        } else {
            // A skip also costs an action point, so a hand with nothing to play still brings the
            // turn to its end.
            Skip();
        }
    }
    Log::Info("<color=#d40023>AI 행동력 끝 턴 넘김</color>");
}

bool AIManager::CanAct() const {
    const BaseUnit* target = aiUnit->currentTarget;
    // The null check on the target must come before IsAlive. Decide and its helpers rely on this
    // test and use the target directly.
    return aiUnit->actingPoint > 0 && aiUnit->IsAlive() && target && target->IsAlive();
}

AIManager::Decision AIManager::Decide() const {
    Battle& battle = Battle::Current();
    const Situation situation{.li_AICard = CalcAICard(*aiUnit),
                              .damageTaken = Check_AI_TakeDamaged(*aiUnit),
                              .hp = aiUnit->hp,
                              .actionPoints = aiUnit->actingPoint,
                              .turn = battle.GetTurn(),
                              .targetCounters = aiUnit->currentTarget->HasCondition(ConditionId::CounterAttack)};
    // Both strategies need at least one card: the beginner takes the front of the list and the
    // normal one searches for a maximum.
    if (situation.li_AICard.empty()) return {nullptr, "AI 스킵 - 쓸 카드가 없다"};

    // Comes up true about half the time. It is passed as a function so that a number is drawn from
    // the battle's generator only when a strategy really asks.
    const Coin hesitates = [&battle] { return battle.RandomRange(0, 100) < 50; };
    return isBeginner ? AI_Beginner(situation, hesitates) : AI_Normal(situation, hesitates);
}

// Under threat it always plays; otherwise it skips about half the time. It takes the first
// playable card in hand order without weighing values.
AIManager::Decision AIManager::AI_Beginner(const Situation& situation, const Coin& hesitates) {
    if (situation.damageTaken <= 0 && hesitates()) return {};
    return {situation.li_AICard.front().skillData};
}

// Handles a threat first, then the quiet early turns, then a countering target, and only then
// considers an ordinary attack.
AIManager::Decision AIManager::AI_Normal(const Situation& situation, const Coin& hesitates) {
    const std::vector<AICard>& cards = situation.li_AICard;
    const SkillPtr attack = Best(cards, &AICard::atkValue);
    const SkillPtr defence = Best(cards, &AICard::defValue);

    if (situation.damageTaken > kHarmlessDamage) {
        if (situation.targetCounters)
            return defence ? Decision{defence, "반격 대비 방어 카드 사용"} : AvoidCounter(cards);
        // Damage equal to the remaining hp counts as a fall: 8 hp against 8 damage makes it defend
        // if it can. With 20 hp it would attack instead, provided it holds an attack card.
        const bool wouldFall = situation.hp <= situation.damageTaken;
        if (defence && (wouldFall || !attack)) return {defence, kDefend};
        // If attack is null here, defence is null too, since the line above would have returned
        // it. The decision then carries no card and becomes a skip.
        return {attack, attack ? kAttack : "방어 카드가 없어서 스킵"};
    }
    if (situation.turn <= kLastQuietTurn) return {nullptr, "AI 스킵 - 2턴 이하 데미지 없을 때 스킵"};
    if (situation.targetCounters) return AvoidCounter(cards);
    // The coin is tossed only when more than three action points are left, so with three or fewer
    // it goes straight to the attack.
    if (situation.actionPoints > kSpareActionPoints && hesitates()) return {nullptr, "AI 스킵 - 행동력 여유 스킵"};
    return {attack, attack ? kAttack : "공격카드가 없어서 스킵"};
}

// Lists the playable cards in hand order with their summed values. A card with attack pieces of 6
// and 4 and a defence piece of 5 gets 10 and 5; pieces of other kinds add nothing, so a card may
// have 0 for both.
std::vector<AICard> AIManager::CalcAICard(const PlayerUnit& unit) {
    std::vector<AICard> cards;
    for (const SkillPtr& skill : unit.li_Hand) {
        // Called before isUseable is read, so the flag is checked for the present state. The mana
        // cost is compared separately.
        skill->CheckCanUse();
        if (!skill->isUseable || skill->GetRealCost() > unit.mana) continue;

        AICard& card = cards.emplace_back(AICard{.skillData = skill});
        for (const SkillPieceData& piece : SkillEffectUI::GetSkillPiece(skill->value)) {
            if (piece.intentionType == IntentionType::Attack) {
                card.atkValue = WrapAdd(card.atkValue, ExpectedDamage(piece, unit));
            } else if (piece.intentionType == IntentionType::Defence) {
                card.defValue = WrapAdd(card.defValue, SkillManager::GetPlayerSkillPieceDefValue(piece, unit));
            }
        }
    }
    return cards;
}

// Estimates the monster's coming damage from the first attack piece of its current skill, times
// its hit count: 7 damage with 3 hits gives 21. A skill without an attack piece gives 0.
int AIManager::GetMonsterDamage(const MonsterUnit& monster) {
    for (const SkillPieceData& piece : SkillEffectUI::GetSkillPiece(monster.currentSkill.skill_value)) {
        if (piece.intentionType != IntentionType::Attack) continue;
        const int hit = SkillManager::GetTargetConditionValue(monster, piece.targetType,
                                                              SkillManager::GetResultValue(piece, monster));
        return WrapMul(hit, SkillManager::GetHitCount(piece));
    }
    return 0;
}

// Subtracts the unit's shield from the expected damage, so 12 against a shield of 5 gives 7. The
// result goes negative when the shield is larger, which the strategies treat as no threat. With
// Minimization, that condition's value takes the place of the damage.
int AIManager::Check_AI_TakeDamaged(const PlayerUnit& unit) {
    const int damage = GetMonsterDamage(*unit.currentTarget->monsterUnit);
    if (damage <= 0) return 0;
    const ConditionPtr minimization = unit.FindCondition(ConditionId::Minimization);
    return WrapSub(minimization ? minimization->Value() : damage, unit.GetShield());
}

// The card is taken by value, so the coroutine keeps its own copy while it is suspended. Drawing
// and the redraw wait until the card has been played out.
Routine AIManager::UseSkill(SkillPtr card) {
    co_await IngameManager::Instance().UseSkill(std::move(card), aiUnit);
    aiUnit->DrawSkill();
    aiSkillUI->Refresh();
}

void AIManager::Skip() {
    aiUnit->DecreaseActionPoint(1);
    // Started without waiting for it; the next thinking pause in Play gives it time to run.
    StartRoutine(aiUnit->Skip());
    aiSkillUI->Refresh();
}

}  // namespace vorak
