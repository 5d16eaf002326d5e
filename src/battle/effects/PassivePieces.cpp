// The pieces that act while their card is in the hand.
#include "battle/effects/SkillEffectUI.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "battle/units/views/Cues.h"
#include "battle/units/views/UnitPanel.h"

namespace vorak {
namespace {

// Misfortune and Burden wait this long before they act, and the dispatcher waits it again
// afterwards, so each takes about 0.4 seconds.
constexpr float kPassivePause = 0.2f;

// Only the user is carried over from the passive. The card stays empty, so the new piece does not
// pass for one from a played card.
PieceUse OneStackOf(ConditionId condition, const PieceUse& passive) {
    return {SkillPieceData(PieceId(condition, SkillTargetType::Self), 1, 0), passive.user};
}

}  // namespace

Routine SkillEffectUI::ShowPassiveSkill(Ref<PlayerUnit> user) {
    bool isFound = false;
    // Goes by index and reads the size each time because the hand may change while a passive is
    // awaited, which would break an iterator. The copied pointer keeps the card alive meanwhile.
    for (std::size_t i = 0; i < user->li_Hand.size(); ++i) {
        const SkillPtr card = user->li_Hand[i];
        for (int row = 0; row < card->value.Rows(); ++row) {
            if (!SkillManager::isPassive(card->value.At(row, 0))) continue;
            isFound = true;
            co_await CheckPassivePiece_StartPlayerTurn({SkillPieceData(card->value, row), user});
        }
    }
    // Done once, after the last passive, and only if there was one.
    if (isFound) user->CheckPlayerTarget();
}

Routine SkillEffectUI::CheckPassivePiece_StartPlayerTurn(PieceUse use) {
    // Emitted before the kind is looked at, so listeners also hear of passives that do nothing
    // here. Those return without the pause.
    pieceStarted.Emit(use.data);
    switch (use.data.Kind()) {
        case PieceKind::Misfortune: co_await Passive_Misfortune(use); break;
        case PieceKind::Strategy: co_await Passive_Strategy(use); break;
        case PieceKind::Deceit: co_await Passive_Deceit(use); break;
        case PieceKind::Burden: co_await Passive_Burden(use); break;
        default: co_return;
    }
    co_await WaitSeconds(kPassivePause);
}

// Needs a player as the user, which ShowPassiveSkill guarantees. The loss is shown just before the
// points are taken.
Routine SkillEffectUI::Passive_Misfortune(PieceUse use) {
    co_await WaitSeconds(kPassivePause);
    Cues::CounterLoss(use.Player()->playerUI->ActionPointNode(), use.data.value);
    use.Player()->DecreaseActionPoint(use.data.value);
}

Routine SkillEffectUI::Passive_Burden(PieceUse use) {
    co_await WaitSeconds(kPassivePause);
    Cues::CounterLoss(use.Player()->playerUI->ManaNode(), use.data.value);
    use.Player()->UseMana(use.data.value);
}

Routine SkillEffectUI::Passive_Strategy(PieceUse use) {
    // The passive's own numbers are not read, only its user.
    return ConditionPiece(ConditionId::AtkUp, OneStackOf(ConditionId::AtkUp, use));
}

Routine SkillEffectUI::Passive_Deceit(PieceUse use) {
    return ConditionPiece(ConditionId::DefUp, OneStackOf(ConditionId::DefUp, use));
}

void SkillEffectUI::CheckTraining(SkillData& drawn, PlayerUnit& user) {
    for (int row = 0; row < drawn.value.Rows(); ++row) {
        // Compares the whole id, so a Training piece with a target type other than Self does not
        // count.
        if (drawn.value.At(row, 0) != PieceId(PieceKind::Training, SkillTargetType::Self)) continue;
        pieceStarted.Emit(SkillPieceData(drawn.value, row));
        // The second column holds the reduction. Several matching rows each lower the cost in
        // turn.
        if (drawn.ReduceCost(drawn.value.At(row, 1))) Cues::Glow(user.playerUI->ManaNode());
    }
}

}  // namespace vorak
