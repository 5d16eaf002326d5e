// The pieces that play another piece, with their own value and target, when a test holds. The inner piece is never an
// awaken piece.
#include "battle/effects/SkillEffectUI.h"
#include "battle/units/PlayerUnit.h"

namespace vorak {
namespace {

// The condition to look for is named by the wrapper piece itself, not by the piece inside.
bool UserHolds(const PieceUse& use) {
    return use.user->HasCondition(use.data.NamedCondition());
}

bool OpponentHolds(const PieceUse& use) {
    // Without a current target the test fails and the inner piece is not played.
    return use.user->currentTarget && use.user->currentTarget->HasCondition(use.data.NamedCondition());
}

// The list already holds the card being played.
bool FollowsEnoughCards(const PieceUse& use) {
    // With a count of 2 the third card is the first to pass, since the list then holds 3. The
    // signed size avoids a mixed comparison.
    return std::ssize(use.user->li_UsedSkill) > use.data.count;
}

// Builds the inner piece from the wrapper's target type and value, for a piece kind or a condition
// alike. The wrapper's count has served its test and is not handed on.
template <class Kind>
PieceUse Inner(Kind kind, const PieceUse& wrapper) {
    return {SkillPieceData(PieceId(kind, wrapper.data.targetType), wrapper.data.value, 0), wrapper.user, wrapper.card};
}

}  // namespace

// Always through the player's routine, whoever the user is.
Routine SkillEffectUI::PlayInnerIf(bool test, PieceKind inner, PieceUse wrapper) {
    // The inner kind must have an entry in the action table, because the result of the lookup is
    // used directly.
    if (test) co_await (this->*FindAction(inner)->player)(Inner(inner, wrapper));
}

// The test arrives as a plain bool, so it is settled when the wrapper is called and not when the
// inner piece gets to run.
Routine SkillEffectUI::GiveConditionIf(bool test, ConditionId inner, PieceUse wrapper) {
    if (test) co_await ConditionPiece(inner, Inner(inner, wrapper));
}

Routine SkillEffectUI::Self_CondiCheck_ManaBonus(PieceUse use) {
    return PlayInnerIf(UserHolds(use), PieceKind::ManaCharge, use);
}

// Only the test looks at the opponent. Who receives the bonus still follows from the wrapper's
// target type.
Routine SkillEffectUI::Opponent_CondiCheck_ManaBonus(PieceUse use) {
    return PlayInnerIf(OpponentHolds(use), PieceKind::ManaCharge, use);
}

Routine SkillEffectUI::Self_CondiCheck_ActionPointBonus(PieceUse use) {
    return PlayInnerIf(UserHolds(use), PieceKind::Vitality, use);
}

Routine SkillEffectUI::Opponent_CondiCheck_ActionPointBonus(PieceUse use) {
    return PlayInnerIf(OpponentHolds(use), PieceKind::Vitality, use);
}

Routine SkillEffectUI::Self_CondiCheck_Wound(PieceUse use) {
    return GiveConditionIf(UserHolds(use), ConditionId::Wound, use);
}

Routine SkillEffectUI::Self_CondiCheck_Suppression(PieceUse use) {
    return GiveConditionIf(UserHolds(use), ConditionId::Suppression, use);
}

Routine SkillEffectUI::Self_CondiCheck_Damage(PieceUse use) {
    return PlayInnerIf(UserHolds(use), PieceKind::NormalAttack, use);
}

Routine SkillEffectUI::FreeAction(PieceUse use) {
    // The middle test guards the call after it for a user that is no player. Here the count itself
    // is enough: with a count of 3, three cards pass.
    const bool holds = !use.Targets().empty() && use.Player() && use.Player()->GetCardHaveCount() >= use.data.count;
    return PlayInnerIf(holds, PieceKind::Vitality, use);
}

Routine SkillEffectUI::PoisonAttack(PieceUse use) {
    // Inner copies the value as it stands, so the computed result has to replace it first. The
    // piece is this method's own copy, and the caller's stays unchanged.
    use.data.value = use.Result();
    return GiveConditionIf(true, ConditionId::Poison, use);
}

Routine SkillEffectUI::TurnUseCardCountCheck_AtkUp(PieceUse use) {
    return GiveConditionIf(FollowsEnoughCards(use), ConditionId::AtkUp, use);
}

Routine SkillEffectUI::TurnUseCardCountCheck_Suppression(PieceUse use) {
    return GiveConditionIf(FollowsEnoughCards(use), ConditionId::Suppression, use);
}

Routine SkillEffectUI::TurnUseCardCountCheck_ActionPointBonus(PieceUse use) {
    return PlayInnerIf(FollowsEnoughCards(use), PieceKind::Vitality, use);
}

}  // namespace vorak
