// The pieces that work on a player's cards, mana and action points. They pass over targets that are monsters.
#include "battle/effects/SkillEffectUI.h"
#include "battle/effects/SkillStage.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/BattleScreen.h"
#include "battle/units/views/Cues.h"
#include "battle/units/views/UnitPanel.h"
#include "foundation/SubUtil.h"

namespace vorak {
namespace {

// Keeps the order of the targets. When all of them are monsters the result is empty, so a loop
// over it does nothing.
std::vector<Ref<PlayerUnit>> PlayersAmong(const UnitList& units) {
    std::vector<Ref<PlayerUnit>> players;
    for (const auto& unit : units) {
        if (unit->isPlayer) players.emplace_back(unit->playerUnit);
    }
    return players;
}

// Both parameters are taken by value because the coroutine's frame must own them: the callers are
// plain functions that return the routine, and their locals are gone by the time it resumes. An
// empty target list ends at once, while a list of monsters only still waits its frame.
template <class Action>
Routine ForEachPlayer(UnitList targets, Action act) {
    if (targets.empty()) co_return;
    for (const auto& player : PlayersAmong(targets)) act(*player);
    co_await NextFrame();
}

void ShowHandShuffle(const PieceUse& use) {
    Cues::EffectOn("Effect_DropSkill", *use.user);
}

}  // namespace

Routine SkillEffectUI::ManaCharge(PieceUse use) {
    return ForEachPlayer(use.Targets(), [amount = use.data.value](PlayerUnit& player) {
        Cues::Glow(player.playerUI->ManaNode());
        player.AddMana(amount);
    });
}

Routine SkillEffectUI::Vitality(PieceUse use) {
    return ForEachPlayer(use.Targets(),
                         [amount = use.data.value](PlayerUnit& player) { player.IncreaseActionPoint(amount, true); });
}

Routine SkillEffectUI::MindCollapse(PieceUse use) {
    return ForEachPlayer(use.Targets(), [](PlayerUnit& player) {
        // The cue reads the mana before the next line spends it. The other way round it would show
        // what is left instead of what is lost.
        Cues::CounterLoss(player.playerUI->ManaNode(), player.mana);
        player.UseMana(player.mana);
    });
}

Routine SkillEffectUI::CompoundInterest(PieceUse use) {
    // Taken ahead of the hand test, so a random target type draws from the battle's generator
    // whether or not the bonus is given.
    const UnitList targets = use.Targets();
    if (!use.Player() || !use.Player()->HandHoldsOnly(CardType::Tactic)) co_return;
    for (const auto& player : PlayersAmong(targets)) player->AddMana(use.data.value);
}

Routine SkillEffectUI::DropRandomSkill(PieceUse use) {
    ShowHandShuffle(use);
    // The list of players is built once and lives in the coroutine's frame, so it outlasts the
    // waits inside the loop.
    for (const auto& player : PlayersAmong(use.Targets())) {
        // Stops early when the hand runs out: a count of 3 against two cards drops two.
        for (int drop = 0; drop < use.data.count && !player->li_Hand.empty(); ++drop) {
            // The bound is the hand's size on this pass, so the index still fits after the earlier
            // drops.
            const int index = Battle::Current().RandomRange(0, static_cast<int>(player->li_Hand.size()));
            player->DropSkill(index, false);
            co_await player->ShowDrop(index);
        }
        // One draw for each player, however many cards were dropped, even none.
        player->DrawSkill();
        co_await player->ShowDraw();
    }
    co_await NextFrame();
}

Routine SkillEffectUI::QuickHand(PieceUse use) {
    ShowHandShuffle(use);
    for (const auto& player : PlayersAmong(use.Targets())) {
        for (int round = 0; round < use.data.count; ++round) {
            const bool isDropped = player->DropSkill(0, false);
            // The draw follows the drop before either is shown, so the hand is already up to date
            // while the views catch up. It happens even when there was nothing to drop; isDropped
            // only decides whether a drop is shown.
            player->DrawSkill();
            if (isDropped) co_await player->ShowDrop(0);
            co_await player->ShowDraw();
        }
    }
    co_await NextFrame();
}

Routine SkillEffectUI::Lucky(PieceUse use) {
    ShowHandShuffle(use);
    for (const auto& player : PlayersAmong(use.Targets())) {
        SkillList costly;
        // Copies the pointers, not the cards, so a new cost set through this list reaches the card
        // in the hand.
        std::ranges::copy_if(player->li_Hand, std::back_inserter(costly),
                             [](const SkillPtr& card) { return card->cost > 0; });
        // Shuffling the separate list picks the cards at random and leaves the order of the hand
        // alone. With hand costs 0, 1, 3 and 2 and a count of 2, two of the last three cards are
        // set to the piece's value.
        Battle::Current().ShuffleList(costly);
        for (int i = 0; i < use.data.count && i < std::ssize(costly); ++i) costly[i]->cost = use.data.value;
    }
    co_await NextFrame();
}

Routine SkillEffectUI::Practice(PieceUse use) {
    // The tests come first because ReduceCost changes the card. The glow appears only when it
    // reports true.
    if (use.card && use.Player() && use.card->ReduceCost(use.data.value))
        Cues::Glow(use.Player()->playerUI->ManaNode());
    co_await NextFrame();
}

Routine SkillEffectUI::SkipEach(UnitList targets, int times) {
    for (const auto& player : PlayersAmong(targets)) {
        // Each skip is awaited before the next, and one player's skips end before another's begin.
        for (int skip = 0; skip < times; ++skip) co_await player->Skip();
    }
    co_await NextFrame();
}

Routine SkillEffectUI::Greed(PieceUse use) {
    return SkipEach(use.Targets(), use.data.count);
}

Routine SkillEffectUI::Greed_Mana(PieceUse use) {
    if (!use.card) co_return;
    ShowHandShuffle(use);
    // The number of skips is the cost used for the card, not the piece's count: a card that used 3
    // gives three.
    co_await SkipEach(use.Targets(), use.card->usedCost);
}

Routine SkillEffectUI::AddSkill(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty()) co_return;
    // Only the first target receives cards, even when the piece has several.
    const Ref<PlayerUnit> receiver = targets.front()->playerUnit;
    if (!receiver) {
        SubUtil::LogError("명령추가는 플레이어가 타겟이여야 함");
        co_return;
    }

    SkillPtr card;
    for (int i = 0; i < use.data.count; ++i) {
        // Each copy is an object of its own, so a later change to one, such as a lower cost, does
        // not reach the others.
        card = std::make_shared<SkillData>(use.data.value, receiver->GetNextCardSrl(), receiver, use.character);
        receiver->li_Deck.push_back(card);
    }
    Battle& battle = Battle::Current();
    // Shuffled after all copies are in, so that they don't stay together at the end of the deck.
    battle.ShuffleList(receiver->li_Deck);
    // Still null when the count is zero or less, and then nothing is shown. Otherwise the last
    // copy stands for all of them, since they are made from the same value.
    if (card) {
        Cues::Effect("Effect_Skill_AddSkill", stage_->AreaAttackPosition());
        co_await battle.GetScreen().ShowAddedCards(use.data.count, receiver, card);
    }
    receiver->ScalePingpong_Deck();
}

}  // namespace vorak
