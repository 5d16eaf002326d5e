/*
 * Plays battles through taps and drags, choosing cards by a rough estimate of their worth.
 * PlayUntil repeats Act until its condition holds, and Act answers a popup, makes a move, ends the
 * turn or lets a frame pass, depending on what the battle shows at that moment. A move rates the
 * cards in hand, drags the best one upwards, or skips when none is worth playing. With isPassive
 * or isNewcomer set, simpler ratings replace the estimate and the bot does not aim.
 */
#include "support/battle/BattleBot.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/hand/SkillContent_Hand.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "ui/popups/PopupManager.h"

namespace vorak {
namespace {

// The finger's way up that plays a card for certain.
constexpr float kPlayingRise = 260;
constexpr int kDragFrames = 4;

SkillSelectUI& Hand() {
    return *IngameManager::Instance().skillSelectUI;
}

// What the announced skills would take off the player, past the shield.
int Threat(const IngameManager& battle) {
    int damage = 0;
    for (const MonsterUnit* monster : battle.monsterUnitManager->GetEnemy()) {
        for (const SkillPieceData& piece : SkillEffectUI::GetSkillPiece(monster->currentSkill.skill_value)) {
            if (piece.intentionType == IntentionType::Attack)
                damage += SkillManager::GetResultValue(piece, *monster) * SkillManager::GetHitCount(piece);
        }
    }
    // Two hits of 6 against a shield of 5 leave a threat of 7; a shield that covers everything
    // leaves 0, never less.
    return std::max(0, damage - battle.playerUnit->GetShield());
}

// In hit points, roughly.
int Worth(const SkillContent_Hand& card, const IngameManager& battle) {
    const PlayerUnit& player = *battle.playerUnit;
    // One point is more than nothing, so such a card is played when no better one is left, instead
    // of being skipped.
    if (card.data->type == CardType::Hindrance) return 1;
    const BaseUnit* target = player.currentTarget;
    // Block counts only as far as it stops announced damage, at one and a half times its value.
    // Against a threat of 6, a card with 10 defence is worth 9; without a threat it is worth 0.
    int worth = std::min(card.expectedDef, Threat(battle)) * 3 / 2;
    if (card.data->type == CardType::Equipment) worth += 2 * player.baseStat.atk;
    // A card that finishes the target has its attack counted once more: 12 attack against 10 hit
    // points and shield adds 12 here and at least 12 in the return value.
    if (target && card.expectedAtk >= target->hp + target->shield) worth += card.expectedAtk;

    bool hitsAll = false;
    for (const SkillPieceData& piece : SkillEffectUI::GetSkillPiece(card.data->value)) {
        if (piece.intentionType == IntentionType::Attack) {
            hitsAll |= piece.targetType == SkillTargetType::All;
        } else if (piece.intentionType != IntentionType::Defence) {
            // Effects other than attack and defence have no number to compare, so each such piece
            // counts as half the player's attack.
            worth += player.baseStat.atk / 2;
        }
    }
    // An attack on all is multiplied by the number of enemies: 8 attack against three of them
    // counts 24.
    const auto hit = hitsAll ? std::ssize(battle.monsterUnitManager->GetEnemy()) : 1;
    return worth + card.expectedAtk * static_cast<int>(hit);
}

MonsterUnit* Weakest(const MonsterUnitManager& monsters) {
    const MonsterList living = monsters.GetEnemy();
    // Null tells the caller to leave the target as it is, either because nobody is left or because
    // a provoking monster is present.
    if (living.empty() || monsters.CheckProvocationMonster()) return nullptr;
    return *std::ranges::min_element(living, {}, [](const MonsterUnit* monster) { return int{monster->hp}; });
}

// The first member of the lowest grade; none once nobody is below the second highest.
std::optional<std::ptrdiff_t> SlotToGiveUp() {
    const CharacterList& squad = IngameManager::Instance().playerUnit->li_Character;
    const auto lowest = std::ranges::min_element(squad, {}, [](const auto& member) { return member->tableData.grade; });
    // The lowest grade decides for the whole squad: if even that member is near the top, no hero
    // is worth a place. The squad must not be empty, as the minimum is dereferenced.
    if ((*lowest)->tableData.grade >= CharacterData::kTopGrade - 1) return std::nullopt;
    return lowest - squad.begin();
}

}  // namespace

void BattleBot::PlayToEnd(float seconds) {
    PlayUntil(
        [] {
            const IngameManager* battle = IngameManager::Existing();
            return battle && battle->currentState == IngameState::BattleResult;
        },
        seconds);
}

void BattleBot::PlayUntil(const std::function<bool()>& done, float seconds) {
    // The deadline is checked between acts, so a single act may overrun it.
    const double deadline = Time::RealNow() + seconds;
    while (!done()) {
        if (Time::RealNow() > deadline) {
            const IngameManager* battle = IngameManager::Existing();
            // Hand() goes through the battle's manager, so the detailed message can be built only
            // when there is one.
            if (!battle) throw std::runtime_error("no battle came");
            throw std::runtime_error(fmt::format("the battle stays in state {}, its hand in state {}, under {} popups",
                                                 static_cast<int>(battle->currentState),
                                                 static_cast<int>(Hand().currentState),
                                                 PopupManager::Instance().OpenPopups().size()));
        }
        Act();
    }
}

void BattleBot::AwaitCardPhase() {
    PlayUntil([] { return IngameManager::Existing() && Hand().AcceptsCards(); }, 120);
    // The hand can accept cards while they are still moving, so a short rest follows.
    AwaitRest();
}

void BattleBot::Act() {
    // Popups come before cards because they lie over the hand. One that AnswerPopup does not know
    // is left to close by itself, with a frame stepped each time, until the caller's deadline.
    if (IngameManager::Existing() && AnswerPopup()) return;
    if (!IngameManager::Existing() || !PopupManager::Instance().OpenPopups().empty()) {
        game_.Step();
    } else if (Hand().AcceptsCards()) {
        ChooseMove();
    } else if (Hand().currentState == SkillSelectUI::State::EndSelect) {
        EndTurn();
    } else {
        game_.Step();
    }
}

bool BattleBot::AnswerPopup() {
    const auto& open = PopupManager::Instance().OpenPopups();
    if (open.empty()) return false;
    // Only the topmost popup is answered, as it covers those below.
    const std::string name = open.back()->GetNode()->Name();
    if (name == "PopupStageEvent") {
        TakeOffer();
    } else if (name == "PopupCharacterChange") {
        game_.Tap(fmt::format("PopupCharacterChange/Squad/CharacterContent[{}]", *SlotToGiveUp()));
        game_.Tap("PopupCharacterChange/Change");
    } else if (name == "PopupLeaderChange") {
        game_.Tap("PopupLeaderChange/Change");
    } else if (name == "PopupContentOpen") {
        game_.Tap("PopupContentOpen/Close");
    } else {
        return false;
    }
    return true;
}

// The last offer is a heal where there is one; the others are keepsakes and, in the tower, heroes.
void BattleBot::TakeOffer() {
    const std::vector<Node*>& offers = game_.WaitFor("PopupStageEvent/Offers/Content")->Children();
    const bool isHurt = IngameManager::Instance().playerUnit->IsHpAtMost(60);
    // An offer without an active Recruit node is always wanted; a hero is wanted only if somebody
    // in the squad can make room.
    const auto isWanted = [](Node* offer) { return !offer->Require("Recruit")->IsActive() || SlotToGiveUp(); };
    // The search leaves out the last offer. If it finds nothing, it returns its end, which is that
    // last offer, so the dereference still yields a node.
    Node* offer = isHurt ? offers.back() : *std::ranges::find_if(offers.begin(), offers.end() - 1, isWanted);
    Node* recruit = offer->Require("Recruit");
    game_.Tap(recruit->IsActive() ? recruit : offer);
}

void BattleBot::ChooseMove() {
    AwaitRest();
    // The rest lets frames pass in which the hand may stop accepting cards, so the state is asked
    // again.
    if (!Hand().AcceptsCards()) return;
    const IngameManager& battle = IngameManager::Instance();
    // An opponent's client is not told of a change of target.
    if (MonsterUnit* weakest =
            isPassive || isNewcomer || Battle::IsVersusMode() ? nullptr : Weakest(*battle.monsterUnitManager))
        Aim(weakest);

    int best = -1;
    // The comparison below is strict: a card worth 0 is never chosen, and of equal cards the first
    // in hand wins.
    int bestWorth = 0;
    for (int index = 0; const SkillContent_Hand* card : Hand().li_Content) {
        // The added 1 keeps cards with neither attack nor defence above 0, so a newcomer still
        // plays them.
        const int plain = std::max(card->expectedAtk, card->expectedDef) + 1;
        const int worth = isPassive || !card->IsPlayable() ? 0 : isNewcomer ? plain : Worth(*card, battle);
        if (worth > bestWorth) {
            best = index;
            bestWorth = worth;
        }
        ++index;
    }
    // No choice means that the bot is passive or that nothing in hand is playable and worth
    // something.
    best < 0 ? Skip() : PlayCard(best);
}

void BattleBot::AwaitRest() {
    game_.Run(0.1f);
}

Vec2 BattleBot::HoldCard(int index, float rise) {
    const Vec2 from = Hand().li_Content.at(static_cast<std::size_t>(index))->GetNode()->CanvasRect().Center();
    game_.Press(from);
    // A rise of 260 goes in four moves of 65, one to a frame, so the game sees a drag and not a
    // jump.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::QueuePointerMove(from + Vec2{0, rise * static_cast<float>(frame) / kDragFrames});
        game_.Step();
    }
    game_.Step();
    // The finger is still down at the returned point, and the caller has to release it there.
    return from + Vec2{0, rise};
}

void BattleBot::PlayCard(int index) {
    game_.Release(HoldCard(index, kPlayingRise));
    // Counted at the release, which is what callers that wait for a first card look at.
    ++cardsPlayed;
}

void BattleBot::Skip() {
    game_.TapAt(Hand().btn_Skip->GetNode()->CanvasRect().Center());
    ++skips;
}

void BattleBot::EndTurn() {
    game_.TapAt(Hand().go_TurnEnd->CanvasRect().Center());
}

void BattleBot::Aim(MonsterUnit* monster) {
    // Tapping the current target again would gain nothing.
    if (IngameManager::Instance().playerUnit->currentTarget.Get() == monster) return;
    // Its neighbours may cover parts of it.
    Node* touch = monster->GetNode()->Require("Touch");
    const Rect area = touch->CanvasRect();
    // Fifteen points are tried, the centre first. In an area 100 wide and 200 high they start at
    // (50, 100), (15, 100) and (85, 100) from its minimum, and go on at height 140.
    for (const float y : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            // The topmost node at the point must be this monster's own touch area; otherwise the
            // tap would go to whatever covers it.
            if (Input::HitTest(point) != touch) continue;
            game_.TapAt(point);
            return;
        }
    }
    throw std::runtime_error("no part of " + monster->tableData.resName + " can be tapped");
}

}  // namespace vorak
