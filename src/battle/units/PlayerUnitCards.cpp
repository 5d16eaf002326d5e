// The card cycle: deck, hand, grave and exile.
#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/BattleScreen.h"
#include "battle/units/views/UnitPanel.h"
#include "foundation/SubUtil.h"
#include "player/MissionManager.h"
#include "tables/GlobalCsv.h"
#include "ui/TutorialSteps.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

// What an X-cost card takes at most when none of its pieces sets a limit.
constexpr int kUnlimitedCost = 999;

// Both fields are positions, not ids: `character` is a slot in `li_Model`, and `card` is a place
// in that member's `skillId` list. So {0, 1} is the leader's second card, whatever squad the
// tutorial fields.
struct TutorialCard {
    int character;
    int card;
};

// The first card is drawn first.
// clang-format off
constexpr std::array<std::array<TutorialCard, 15>, 2> kTutorialDecks{{
    {{{0, 1}, {0, 0}, {0, 2}, {2, 0}, {2, 1}, {4, 1}, {1, 0}, {3, 0},
      {4, 0}, {2, 2}, {1, 1}, {1, 2}, {3, 1}, {3, 2}, {4, 2}}},
    {{{0, 0}, {0, 1}, {1, 0}, {3, 2}, {4, 1}, {0, 2}, {2, 1}, {4, 2},
      {2, 0}, {3, 0}, {1, 2}, {3, 1}, {4, 0}, {1, 1}, {2, 2}}},
}};
// clang-format on

bool ScalesWithCost(PieceKind kind) {
    // For these pieces `count` caps the mana that an X-cost card takes; CostToPay reads it that
    // way.
    return kind == PieceKind::MindBlast || kind == PieceKind::MindDefence || kind == PieceKind::Greed_Mana;
}

}  // namespace

// The serial is the length of the list before the card goes in, so numbering runs on across
// members. If the first member brings three cards they get 0, 1 and 2, and the next member starts
// at 3.
void PlayerUnit::AppendCards(SkillList& cards, PlayerCharacter* model) {
    for (const int skillId : model->tableData.skillId) {
        cards.push_back(std::make_shared<SkillData>(skillId, static_cast<int>(cards.size()), this, model));
    }
}

SkillList PlayerUnit::GetDeckInfo() {
    SkillList cards;
    for (PlayerCharacter* model : li_Model) AppendCards(cards, model);
    return cards;
}

// The list starts empty, so serials count from 0 whichever member is asked for. An index outside
// the squad throws.
SkillList PlayerUnit::GetDeckInfo_Character(int index) {
    SkillList cards;
    AppendCards(cards, li_Model.at(index));
    return cards;
}

void PlayerUnit::ClearPiles() {
    for (SkillList* pile : {&li_Deck, &li_Hand, &li_Grave, &li_Exile}) pile->clear();
}

// The piles must be empty before DrawSkill runs, because it tops the hand up rather than replacing
// it. Cards still held from before would take the place of new ones.
void PlayerUnit::RefreshDeck() {
    ClearPiles();
    li_Deck = GetDeckInfo();
    Battle::Current().ShuffleList(li_Deck);
    // The partition has to follow the shuffle, which would scatter the Emergency cards again.
    // Being stable, it keeps the shuffled order within both groups. DrawSkill takes from the
    // front, so these cards come up first.
    std::ranges::stable_partition(
        li_Deck, [](const SkillPtr& card) { return card->CheckSubValue(SkillSubValueType::Emergency); });
    DrawSkill();
}

void PlayerUnit::TutorialRefreshDeck(int type) {
    if (!TutorialSteps::isTutorialPlaying) return;
    ClearPiles();
    // `type` counts from 1 and the table from 0. Any other type throws here, after the piles have
    // been cleared.
    for (const auto [character, card] : kTutorialDecks.at(type - 1))
        li_Deck.push_back(GetDeckInfo_Character(character).at(card));
    DrawSkill();
}

void PlayerUnit::DrawSkill() {
    const int limit = GlobalCsv::GetInt("MAX_CARD");
    // The grave is shuffled in only once the deck has run out, even halfway through a draw. With a
    // limit of 5, three cards in hand, one in the deck and four in the grave, it takes the one,
    // shuffles the four back, takes one of them and leaves three. The second condition also
    // guarantees a card for `front()` after the refill.
    while (std::ssize(li_Hand) < limit && !(li_Deck.empty() && li_Grave.empty())) {
        if (li_Deck.empty()) FillDeck_for_Grave();
        const SkillPtr card = li_Deck.front();
        if (!card) {
            SubUtil::LogError("Deck Card NULL Error !");
            return;
        }
        Battle::Current().skillEffectUI->CheckTraining(*card, *this);
        li_Hand.push_back(card);
        li_Deck.erase(li_Deck.begin());
    }
    RefreshDeckGraveUI();
}

// The caller has to refresh the pile counters, as DrawSkill does once it has finished. ReCharge
// pays out on each reshuffle, so a long draw can add mana midway.
void PlayerUnit::FillDeck_for_Grave() {
    li_Deck.insert(li_Deck.end(), li_Grave.begin(), li_Grave.end());
    li_Grave.clear();
    Battle::Current().ShuffleList(li_Deck);
    ++shuffleCount;
    if (const auto reCharge = FindCondition(ConditionId::ReCharge)) AddMana(reCharge->count);
}

// The card comes by value, so it outlives its removal from the hand and cannot alias the element
// being erased. Equipment joins no pile here and therefore drops out of the card counts.
void PlayerUnit::CheckUseSkill(SkillPtr card) {
    if (card->type != CardType::Equipment) {
        (card->CheckSubValue(SkillSubValueType::Oblivion) ? li_Exile : li_Grave).push_back(card);
    }
    std::erase(li_Hand, card);
    RefreshDeckGraveUI();
    if (!card->CheckSubValue(SkillSubValueType::Haste)) DecreaseActionPoint(1);
    li_UsedSkill.push_back(card);
    if (card->type == CardType::Attack) ++useAttackSkillCount;
    // The cost must be settled before UseMana, because an X-cost card reads the current mana. It
    // is kept in `usedCost`, since the amount cannot be worked out again once the mana is spent.
    card->usedCost = CostToPay(*card);
    UseMana(card->usedCost);
}

// With 5 mana, an X-cost card whose scaling piece has a count of 3 pays 3; with no such piece it
// pays all 5. If several pieces scale, the last one sets the limit. Other cards pay their real
// cost, Dizzy included.
int PlayerUnit::CostToPay(const SkillData& card) const {
    if (card.cost != SkillData::kXCost) return card.GetRealCost();
    int limit = kUnlimitedCost;
    for (const SkillPieceData& piece : SkillEffectUI::GetSkillPiece(card.value)) {
        if (ScalesWithCost(piece.Kind())) limit = piece.count;
    }
    return std::min<int>(limit, mana);
}

// Later cards move one place to the left, so a caller looping over the hand must allow for that.
// For the player's own side the mission counts exiled cards as well as those sent to the grave.
bool PlayerUnit::DropSkill(int index, bool isExile) {
    if (index < 0 || index >= std::ssize(li_Hand)) return false;
    (isExile ? li_Exile : li_Grave).push_back(li_Hand[index]);
    li_Hand.erase(li_Hand.begin() + index);
    RefreshDeckGraveUI();
    if (isMyUnit) MissionManager::IncreaseMissionProgress(MissionType::DropCard, 1);
    return true;
}

Routine PlayerUnit::ShowDrop(int index) {
    if (isMyUnit) co_await Battle::Current().GetHandBar().DropSkill(index);
}

Routine PlayerUnit::ShowDraw() {
    if (isMyUnit) co_await Battle::Current().GetHandBar().DrawSkill();
}

// The leftmost card goes and the hand is refilled; an empty hand skips the drop but still draws.
// Piles change before the matching animation is awaited, so the hand bar follows data that is
// already final. Confuse withholds the mana bonus alone, and Weakness hurts last, after the Blitz
// and Drunken attacks.
Routine PlayerUnit::Skip() {
    if (DropSkill(0, false)) co_await ShowDrop(0);
    DrawSkill();
    co_await ShowDraw();
    if (!HasCondition(ConditionId::Confuse)) AddMana(GlobalCsv::GetInt("ADD_MANA_SKIP"));
    co_await AttackWithCondition(ConditionId::Blitz);
    co_await AttackWithCondition(ConditionId::Drunken);
    if (const auto weakness = FindCondition(ConditionId::Weakness)) TakeConditionDamage(*weakness);
}

void PlayerUnit::CheckEvaporation() {
    // `i` moves on only when a card stays, because DropSkill shifts the next one into its place.
    // With two such cards in front, both leave at `i` = 0; a plain counting loop would miss the
    // second.
    for (int i = 0; i < std::ssize(li_Hand);) {
        if (li_Hand[i]->CheckSubValue(SkillSubValueType::Evaporation)) {
            DropSkill(i, true);
        } else {
            ++i;
        }
    }
}

void PlayerUnit::UseCardReset() {
    lastUsedSkill = nullptr;
    li_UsedSkill.clear();
    useAttackSkillCount = 0;
}

// An empty hand gives true, so a caller that needs at least one card has to check for that itself.
bool PlayerUnit::HandHoldsOnly(CardType type) const {
    return std::ranges::all_of(li_Hand, [type](const SkillPtr& card) { return card->type == type; });
}

// Exiled cards count too, so that a new card does not take the serial of one of them. With 14 as
// the highest serial it returns 15, and with empty piles 1.
int PlayerUnit::GetNextCardSrl() const {
    int highest = 0;
    for (const SkillList* pile : {&li_Deck, &li_Hand, &li_Grave, &li_Exile}) {
        for (const SkillPtr& card : *pile) highest = std::max(highest, card->srl);
    }
    return highest + 1;
}

int PlayerUnit::GetCardTypeCount(CardType cardType) const {
    int count = 0;
    for (const SkillList* pile : {&li_Deck, &li_Hand, &li_Grave}) {
        count += static_cast<int>(std::ranges::count(*pile, cardType, &SkillData::type));
    }
    return count;
}

int PlayerUnit::GetCardHaveCount() const {
    return static_cast<int>(li_Deck.size() + li_Hand.size() + li_Grave.size());
}

void PlayerUnit::RefreshDeckGraveUI() {
    playerUI->SetPiles(static_cast<int>(li_Deck.size()), static_cast<int>(li_Grave.size()));
}

void PlayerUnit::ScalePingpong_Deck() {
    RefreshDeckGraveUI();
    StatPingPong(playerUI->DeckNode());
}

}  // namespace vorak
