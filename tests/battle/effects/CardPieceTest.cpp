/*
 * Casts the pieces that move, add or reprice cards, and checks the card piles, the screen calls
 * and the number of random draws. Scenes start from a fresh TestBattle, whose fixed hand, deck and
 * random sequence let results be written as exact serials. Cast plays a single piece, while
 * ShowPassiveSkill goes through the hand as a turn start does. Draw counts are checked next to the
 * results because one draw too many would shift those that follow.
 */
#include "support/battle/TestBattle.h"

namespace vorak {
namespace {

using Kind = PieceKind;
using Shown = std::vector<std::string>;

// The hand is 0 6 2 and the deck 5 4 1 3 7. The next draws are 0.66, 0.14, 0.12 and 0.52 of their range.
TEST(CardPieces, DropAndDrawInStepWithTheHandBar) {
    const struct {
        Kind kind;
        int cardsInHand;
        std::vector<int> hand, grave;
        // The number after "drop" is the card's place in the hand at that moment, not its serial:
        // QuickHand drops serials 0 and 6, both shown as "drop 0".
        Shown shown;
        int draws;
    } cases[] = {
        {Kind::DropRandomSkill, 3, {6, 5, 4}, {2, 0}, {"drop 2", "drop 0", "draw"}, 2},
        {Kind::DropRandomSkill, 1, {5, 4, 1}, {0}, {"drop 0", "draw"}, 1},
        {Kind::DropRandomSkill, 0, {5, 4, 1}, {}, {"draw"}, 0},
        {Kind::QuickHand, 3, {2, 5, 4}, {0, 6}, {"drop 0", "draw", "drop 0", "draw"}, 0},
        {Kind::QuickHand, 0, {4, 1, 3}, {5}, {"draw", "drop 0", "draw"}, 0},
        {Kind::FocusDefence, 2, {}, {0, 6}, {"drop 0", "drop 0"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} cards", static_cast<int>(c.kind), c.cardsInHand));
        TestBattle battle;
        // Shrinking keeps the front of the hand, so one card means serial 0. A draw fills the hand
        // to three: QuickHand with no cards draws 5 4 1, drops the 5 and draws the 3.
        battle.Player().li_Hand.resize(c.cardsInHand);
        battle.Cast(battle.Player(), {AtSelf(c.kind), 0, 2});
        EXPECT_EQ(battle.SerialsOf(battle.Player().li_Hand), c.hand);
        EXPECT_EQ(battle.SerialsOf(battle.Player().li_Grave), c.grave);
        EXPECT_EQ(battle.screen.shown, c.shown);
        EXPECT_EQ(battle.totalRand, c.draws);
    }
}

TEST(CardPieces, SomeAskForAHandOfOneType) {
    TestBattle battle;
    PlayerUnit& player = battle.Player();
    player.li_Hand.clear();
    // With a lone tactic CompoundInterest pays and Scabbard does not. PieceTest has the reverse,
    // with attacks in hand.
    battle.AddToHand({.type = CardType::Tactic});
    battle.Cast(player, {AtSelf(Kind::CompoundInterest), 2, 0});
    battle.Cast(player, {AtSelf(Kind::Scabbard), 2, 0});
    EXPECT_EQ(player.mana, 2);
    EXPECT_EQ(player.shield, 0);
}

TEST(CardPieces, LuckyRepricesSomeCardsThatCostMana) {
    TestBattle battle;
    SkillList cards;
    for (const int cost : {SkillData::kXCost, 4, 5, 6}) cards.push_back(battle.AddToHand({.cost = cost}));
    // Only the 4, 5 and 6 enter the shuffle, at two draws each. The 5 and 6 end up in front, so
    // the count of 2 reprices those to the value of 1.
    battle.Cast(battle.Player(), {AtSelf(Kind::Lucky), 1, 2});
    // The three are shuffled to second, third, first.
    EXPECT_EQ((std::vector{cards[0]->cost, cards[1]->cost, cards[2]->cost, cards[3]->cost}),
              (std::vector{-1, 4, 1, 1}));
    EXPECT_EQ(battle.totalRand, 6);
}

TEST(CardPieces, CostReductionsStopAtZeroAndSpareAnXCost) {
    const struct {
        int cost, once, twice;
    } cases[] = {{5, 3, 1}, {3, 1, 0}, {SkillData::kXCost, SkillData::kXCost, SkillData::kXCost}};
    for (const auto& c : cases) {
        TestBattle battle;
        PlayerUnit& player = battle.Player();
        const SkillPtr practised = battle.AddToHand({.cost = c.cost});
        const SkillPtr trained = battle.AddToHand({{{AtSelf(Kind::Training), 2, 0}}, CardType::Attack, c.cost});
        for (const int expected : {c.once, c.twice}) {
            battle.Cast(player, {AtSelf(Kind::Practice), 2, 0}, practised);
            // The trained card must come out of the deck, since its Training acts on being drawn.
            // A cost of 3 goes to 1 and then to 0, not -1.
            player.li_Hand.clear();
            player.li_Deck = {trained};
            player.DrawSkill();
            EXPECT_EQ(practised->cost, expected);
            EXPECT_EQ(trained->cost, expected);
        }
    }
}

TEST(CardPieces, AddSkillShufflesNewCardsIntoAPlayersDeck) {
    TestBattle battle;
    const int curse = battle.DefineCard({.type = CardType::Hindrance});
    battle.Cast(battle.Monster(), {AtTarget(Kind::AddSkill), curse, 2});
    EXPECT_THAT(battle.SerialsOf(battle.Player().li_Deck), testing::UnorderedElementsAre(5, 4, 1, 3, 7, 8, 9));
    EXPECT_EQ(battle.Player().GetCardTypeCount(CardType::Hindrance), 2);
    // Five old and two new cards are shuffled, at two draws a card.
    EXPECT_EQ(battle.totalRand, 14);
    EXPECT_EQ(battle.screen.shown, Shown{"add 2"});

    battle.Cast(battle.Monster(), {AtSelf(Kind::AddSkill), curse, 2});
    EXPECT_EQ(battle.fatalReports.Take(), Shown{"명령추가는 플레이어가 타겟이여야 함"});
}

TEST(Passives, ActFromTheHandAtTheTurnsStart) {
    TestBattle battle;
    PlayerUnit& player = battle.Player();
    player.mana = 1;
    EXPECT_EQ(battle.Play(battle.Interpreter().ShowPassiveSkill(&player)), 0);
    battle.AddToHand(
        {{{AtSelf(Kind::Misfortune), 2, 0}, {AtSelf(Kind::Training), 1, 0}, {AtTarget(Kind::Strategy), 9, 0}}});
    battle.AddToHand({{{AtSelf(Kind::Burden), 2, 0}, {AtSelf(Kind::Heal), 1, 0}, {AtSelf(Kind::Deceit), 9, 0}}});

    EXPECT_EQ(battle.Play(battle.Interpreter().ShowPassiveSkill(&player)), 2 * (12 + 12) + 2 * (1 + 12));
    EXPECT_EQ(player.actingPoint, 1);
    EXPECT_EQ(player.mana, 0);
    EXPECT_EQ(battle.ConditionsOf(player), (std::vector<Held>{{ConditionId::AtkUp, 1}, {ConditionId::DefUp, 1}}));
}

}  // namespace
}  // namespace vorak
