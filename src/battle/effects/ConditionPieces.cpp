// Giving conditions. What they do once they are held is the units' business.
#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/Cues.h"
#include "ui/effects/ConditionEffect.h"

namespace vorak {
namespace {

// Must run after the condition has been given, so that the refresh can take it into account.
void RefreshActionPoints(const UnitList& targets) {
    for (const auto& target : targets) {
        if (target->isPlayer) target->playerUnit->RefreshActionPoint();
    }
}

// Points the player at each monster among the targets, and in versus mode the opposing player too,
// so that both aim alike.
void Provoke(const UnitList& targets) {
    const Battle& battle = Battle::Current();
    for (const auto& target : targets) {
        if (target->isPlayer) continue;
        battle.playerUnit->SetPlayerTarget(target->monsterUnit);
        if (Battle::IsVersusMode()) battle.GetEnemyPlayerUnit()->SetPlayerTarget(target->monsterUnit);
    }
}

}  // namespace

// The case settles only the check type and the follow-up. Which condition is given comes from the
// piece's own data, in AddCondition. A condition without a case is checked at the end of the turn
// and has no follow-up.
Routine SkillEffectUI::ConditionPiece(ConditionId routine, PieceUse use) {
    switch (routine) {
        using enum ConditionId;
        case Endure:
        case Minimization:
        case Resistance:
        case Ecdysis:
        case Resurrection:
        case Disease:
        case ClearMind:
        case Adaptation:
        case Collect: CountCondition(use); break;
        case Burn:
        case Poison: TurnStartCheckCondition(use); break;
        case Vigor:
        case Debt:
        // The inner call gives the condition first and hands its targets on, so the refresh comes
        // second and reaches the same units.
        case Struggle: RefreshActionPoints(TurnEndCheckCondition(use)); break;
        case AirStrike:
            // The count belongs to the user, not to the targets, and is cleared before the
            // condition is added.
            if (use.user->isPlayer) use.user->useAttackSkillCount = 0;
            TurnEndCheckCondition(use);
            break;
        case Provocation: Provoke(TurnEndCheckCondition(use)); break;
        default: TurnEndCheckCondition(use); break;
    }
    co_await NextFrame();
}

// Returns the targets so that a follow-up acts on the same units. Asking the piece again could
// draw another random one.
UnitList SkillEffectUI::TurnEndCheckCondition(const PieceUse& use) {
    const UnitList targets = use.Targets();
    for (const auto& target : targets) AddCondition(use.data, *target, ConditionCheckType::TurnEnd);
    return targets;
}

void SkillEffectUI::TurnStartCheckCondition(const PieceUse& use) {
    for (const auto& target : use.Targets()) {
        AddCondition(use.data, *target,
                     target->isPlayer ? ConditionCheckType::PlayerTurnStart : ConditionCheckType::EnemyTurnStart);
    }
}

void SkillEffectUI::CountCondition(const PieceUse& use) {
    for (const auto& target : use.Targets()) AddCondition(use.data, *target, ConditionCheckType::Counter);
}

void SkillEffectUI::AddCondition(const SkillPieceData& data, BaseUnit& target, ConditionCheckType type) {
    if (!target.IsAlive()) return;
    ShowEffect(data, target);
    // Resistance pays for a debuff with its own duration, and the debuff is not added. The pop-up
    // has already been shown by then.
    if (data.condiData.type == ConditionType::Debuff && target.FindStack(ConditionId::Resistance)) {
        target.ReduceConditionDuration(ConditionId::Resistance);
        return;
    }

    const auto id = static_cast<ConditionId>(data.condiData.id);
    const int stackType = data.condiData.stackType;
    // Suppose a count of 2 is held and the piece brings 3. AddTurn and Stack add 3 to what is
    // held, Change sets it to 3, and another stack type leaves it as it was. The check type given
    // here counts only for a new condition or a Change.
    if (const ConditionPtr held = target.FindCondition(id); !held) {
        target.AddConditon(std::make_shared<ConditionData>(id, data.count, type));
    } else if (stackType == ConditionStackType::AddTurn || stackType == ConditionStackType::Stack) {
        held->Add(data.count);
    } else if (stackType == ConditionStackType::Change) {
        held->SetData(id, data.count, type);
    }
    target.RefreshCondition();
}

// Tests for life again because it can also be called without AddCondition. The pop-up is given the
// piece's id, not the id of the condition.
void SkillEffectUI::ShowEffect(const SkillPieceData& data, const BaseUnit& target) {
    if (!target.IsAlive()) return;
    if (data.condiData.type == ConditionType::Debuff) {
        Cues::Sound("snd_deBuff");
        Cues::EffectOn("Effect_Skill_Debuff", target)->As<ConditionEffect>()->ShowDebuffEffect(data.id);
    } else {
        Cues::Sound("snd_buff");
        Cues::EffectOn("Effect_Skill_Buff", target)->As<ConditionEffect>()->ShowBuffEffect(data.id);
    }
}

}  // namespace vorak
