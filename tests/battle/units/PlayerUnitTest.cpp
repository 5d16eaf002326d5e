/*
 * Checks the player's side of a battle: the movement of cards between deck, hand, grave and exile,
 * the cost of playing them, skipping a turn, action points and targeting. The tests set up a
 * TestBattle, call the unit directly or let Play run its longer sequences to the end, and read the
 * result from the unit, the panel texts or the log of screen effects. Cards are followed by their
 * serials; the starting deck uses 0 to 7, so cards added later begin at 8.
 */
#include "support/battle/TestBattle.h"
#include "ui/TutorialSteps.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

using enum ConditionId;
using enum SkillSubValueType;
using Conditions = std::vector<Held>;

TEST(Deck, IsShuffledWithEmergencyCardsOnTop) {
    TestBattle battle;
    PlayerUnit& player = battle.Player();
    std::vector<int>& cards = player.li_Model[0]->tableData.skillId;
    // The cards with serials 2 and 6 become emergency cards. This edits the model's own table data
    // through the reference, so it takes effect only when RefreshDeck builds the deck anew.
    cards[2] = cards[6] = battle.DefineCard({.properties = {Emergency}});
    player.RefreshDeck();
    // The shuffle gives 0 4 3 1 6 5 2 7.
    EXPECT_EQ(battle.SerialsOf(player.li_Hand), (std::vector{6, 2, 0}));
    EXPECT_EQ(battle.SerialsOf(player.li_Deck), (std::vector{4, 3, 1, 5, 7}));
}

TEST(Deck, TheTutorialDealsItsFixedOrderWithoutADraw) {
    TestBattle battle;
    PlayerUnit& player = battle.Player();
    player.li_Model.resize(5, player.li_Model[0]);
    player.TutorialRefreshDeck(1);
    // Without the tutorial flag the call must leave the normal deck alone.
    EXPECT_EQ(player.GetCardHaveCount(), TestBattle::kDeckSize) << "outside the tutorial";

    TutorialSteps::isTutorialPlaying = true;
    player.TutorialRefreshDeck(1);
    EXPECT_EQ(battle.SerialsOf(player.li_Hand), (std::vector{1, 0, 2}));
    EXPECT_EQ(player.GetCardHaveCount(), 15);
    EXPECT_EQ(battle.totalRand, 0);
}

TEST(Deck, RefillsFromTheGraveAndStopsWhenThatIsEmptyToo) {
    TestBattle battle{{.player = {.conditions = {{ReCharge, 2}}}}};
    PlayerUnit& player = battle.Player();
    player.li_Deck.clear();
    player.DropSkill(0, true);
    player.DropSkill(0, false);
    // This draw finds the deck empty and shuffles the grave back in, which pays 2 mana for the two
    // ReCharge stacks. The hand went from three cards to one and ends at two, so the next draw
    // gets nothing and must neither shuffle nor pay again.
    player.DrawSkill();
    player.DrawSkill();
    EXPECT_EQ(player.li_Hand.size(), 2u);
    EXPECT_EQ(player.shuffleCount, 1);
    EXPECT_EQ(player.mana, 2);
    EXPECT_EQ(battle.totalRand, 2);
}

TEST(Cards, ArePaidForAndMovedOn) {
    constexpr int kX = SkillData::kXCost;
    constexpr CardType kAttack = CardType::Attack;
    // The third number of a piece is its limit for X. The last piece decides, so with 5 mana at
    // hand the card takes 3, although the first piece would allow 9.
    const IntGrid blast{{AtTarget(PieceKind::MindBlast), 1, 9}, {AtSelf(PieceKind::MindDefence), 1, 3}};
    const struct {
        const char* why;
        CardSetup card;
        // A card normally costs one of the three action points and goes to the grave. Haste keeps
        // the point, Oblivion sends the card to exile, and equipment ends in neither pile even
        // with Oblivion.
        int paid, actionPoints, grave, exile;
    } cases[] = {
        {"Dizzy adds 1", {{}, kAttack, 2}, 3, 2, 1, 0},
        {"but not to a free card", {{}, kAttack, 0}, 0, 2, 1, 0},
        {"X up to the last piece's limit", {blast, kAttack, kX}, 3, 2, 1, 0},
        {"X without a limit", {{}, kAttack, kX}, 5, 2, 1, 0},
        {"Oblivion and Haste", {{}, kAttack, 0, {Oblivion, Haste}}, 0, 3, 0, 1},
        {"equipment leaves play", {{}, CardType::Equipment, 0, {Oblivion}}, 0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Dizzy is held in every row, so the X rows also show that it adds nothing to an X cost.
        TestBattle battle{{.player = {.conditions = {{Dizzy}}}}};
        PlayerUnit& player = battle.Player();
        player.mana = 5;
        const SkillPtr card = battle.AddToHand(c.card);
        player.CheckUseSkill(card);
        EXPECT_EQ(card->usedCost, c.paid);
        EXPECT_EQ(player.mana, 5 - c.paid);
        EXPECT_EQ(player.actingPoint, c.actionPoints);
        // AddToHand makes a fourth card, so a hand of three means that the used card, and no
        // other, has left.
        EXPECT_EQ(std::tuple(player.li_Hand.size(), player.li_Grave.size(), player.li_Exile.size()),
                  std::tuple(3, c.grave, c.exile));
    }
}

TEST(Cards, AreBlockedByTheirSealOrByTheConditionOfTheirType) {
    const std::pair<ConditionId, CardType> blocks[] = {
        {Restriction, CardType::Attack}, {Control, CardType::Tactic}, {Seized, CardType::Equipment}};
    for (const auto& [condition, blocked] : blocks) {
        TestBattle battle{{.player = {.conditions = {{condition}}}}};
        const auto canUse = [&battle](const CardSetup& setup) {
            const SkillPtr card = battle.AddToHand(setup);
            // The flag is worked out by this call, so it has to run before isUseable is read.
            card->CheckCanUse();
            return card->isUseable;
        };
        for (const auto& [other, type] : blocks) EXPECT_EQ(canUse({.type = type}), type != blocked);
        // None of the three conditions blocks Hindrance, which leaves Seal as the only reason for
        // the refusal.
        EXPECT_FALSE(canUse({.type = CardType::Hindrance, .properties = {Seal}}));
    }
}

// The two cards are neighbours on purpose: a loop that removes cards while it walks the hand would
// step over the second.
TEST(Cards, EvaporateSideBySide) {
    TestBattle battle;
    battle.AddToHand({.properties = {Evaporation}});
    battle.AddToHand({.properties = {Evaporation}});
    battle.AddToHand({});
    battle.Player().CheckEvaporation();
    EXPECT_EQ(battle.SerialsOf(battle.Player().li_Exile), (std::vector{8, 9}));
    EXPECT_EQ(battle.Player().li_Hand.size(), 4u);
}

TEST(Cards, TriggerBothSidesConditions) {
    TestBattle battle{
        {.player = {.conditions = {{DefenceStance}, {SkillAttack}, {SkillDefence}, {AirStrike}, {Disease, 2}}},
         .monster = {.conditions = {{Frenzy}, {SeeThrough}}}}};
    for (const CardType type : {CardType::Attack, CardType::Tactic, CardType::Attack})
        battle.PlayCard(battle.AddToHand({.type = type}));
    // A factor of 3 stands for the three cards played, so those effects also answer the Tactic
    // card. The single 9 below and the extra 2 stacks of AtkUp come once in the whole series. The
    // player loses 10 hit points although 16 shield is left.
    EXPECT_EQ(battle.Player().shield, 2 * 5 + 3 * 2);
    EXPECT_EQ(battle.Player().hp, 100 - 2 * 5);
    EXPECT_EQ(battle.Monster().hp, 100 - 3 * 5 - 9);
    EXPECT_EQ(battle.Monster().FindCondition(AtkUp)->count, 3 * 1 + 2);
}

TEST(Skip, DropsDrawsGivesManaAndTriggersConditions) {
    const struct {
        Conditions held;
        int mana, hp, monsterHp;
    } cases[] = {{{}, 1, 100, 100},
                 {{{Confuse}}, 0, 100, 100},
                 {{{MindSeal}}, 0, 100, 100},
                 {{{Blitz}, {Drunken}, {Weakness}}, 1, 95, 93}};
    for (const auto& c : cases) {
        TestBattle battle{{.player = {.conditions = c.held}}};
        battle.Play(battle.Player().Skip());
        // Skip throws away one card and draws one, so the hand is back at three. Confuse and
        // MindSeal hold back the mana but not this exchange.
        EXPECT_EQ(battle.SerialsOf(battle.Player().li_Hand), (std::vector{6, 2, 5}));
        EXPECT_EQ(battle.screen.shown, (std::vector<std::string>{"drop 0", "draw"}));
        EXPECT_EQ(battle.Player().mana, c.mana);
        EXPECT_EQ(battle.Player().hp, c.hp);
        EXPECT_EQ(battle.Monster().hp, c.monsterHp);
    }
}

TEST(Skip, GoesOnWithAnEmptyHandAndLeavesTheBarAloneForTheOpponent) {
    TestBattle battle{{.mode = GameMode::Survival}};
    battle.Play(battle.Opponent().Skip());
    // The card bar on the screen belongs to the local player, so the opponent's skip must not
    // animate it.
    EXPECT_TRUE(battle.screen.shown.empty());

    battle.Player().li_Hand.clear();
    battle.Play(battle.Player().Skip());
    EXPECT_EQ(battle.screen.shown, std::vector<std::string>{"draw"});
    // An empty hand has nothing to drop, and the draw fills it up to three cards.
    EXPECT_EQ(battle.Player().li_Hand.size(), 3u);
    EXPECT_EQ(battle.Player().mana, 1);
}

TEST(ActionPoints, FollowConditionsAndHitPointsAtOnce) {
    TestBattle battle;
    PlayerUnit& player = battle.Player();
    EXPECT_EQ(battle.Panel().actionPoints, "3/3");
    battle.Give(player, Vigor);
    battle.Give(player, Struggle, 2);
    // This leaves 31 hit points, one above the limit at which Struggle helps. Only Vigor counts so
    // far, hence a maximum of 4.
    battle.HitPlayer(69);
    EXPECT_EQ(battle.Panel().actionPoints, "<color=#FFAE00>3</color>/4");
    battle.HitPlayer(1);
    player.DecreaseActionPoint(5);
    // At 30 hit points the maximum becomes 3 + 1 + 2. Spending more points than there are stops at
    // 0.
    EXPECT_EQ(battle.Panel().actionPoints, "<color=#FF0000>0</color>/6");

    // Vigor and Struggle must go first, or they would hide that Debt takes the last point of a
    // maximum of 1.
    player.ResetCharacter();
    battle.maxActionPoint = 1;
    battle.Give(player, Debt);
    EXPECT_EQ(player.actingPointMax, 0);
}

TEST(Player, GainsManaAtTheTurnsStartAndKeepsOnlyHitPointsBetweenWaves) {
    TestBattle battle{{.player = {.shield = 9, .conditions = {{ClearMind}, {MindFocus}, {AtkUp}, {Fear}}}}};
    PlayerUnit& player = battle.Player();
    battle.Play(player.CheckCondition_StartTurn());
    battle.Play(player.CheckCondition_StartTurn());
    EXPECT_EQ(player.mana, 3 + 1);
    // A raised value is shown in green and a lowered one in red. Fear takes a quarter of the 20
    // defence.
    EXPECT_EQ(battle.Panel().stats, "<color=#00FF00>110</color> <color=#FF0000>15</color>");

    player.SetHP(60);
    player.ResetCharacter();
    EXPECT_EQ((std::vector<int>{player.hp, player.shield, player.mana}), (std::vector{60, 0, 0}));
    EXPECT_EQ(battle.Panel().stats, "100 20");
}

TEST(Player, AimsAtAProvokerOrElseTheLastMonster) {
    TestBattle battle{{.monsterCount = 3, .mode = GameMode::Survival}};
    PlayerUnit& player = battle.Player();
    EXPECT_EQ(player.currentTarget, &battle.Monster(2));
    battle.Give(battle.Monster(0), Provocation);
    // Giving the condition is enough: both players turn to the provoker without a call to
    // CheckPlayerTarget.
    EXPECT_EQ(player.currentTarget, &battle.Monster(0));
    EXPECT_EQ(battle.Opponent().currentTarget, &battle.Monster(0));

    player.SetPlayerTarget(&battle.Monster(2));
    // After the third monster falls the provoker is preferred to the second, although that one is
    // now last in the row. When nobody is left the target is null. The list's type is spelled out
    // because monster pointers and nullptr share no type that could be deduced.
    for (BaseUnit* next : std::initializer_list<BaseUnit*>{&battle.Monster(0), &battle.Monster(1), nullptr}) {
        player.currentTarget->TakeDamage(DamageType::Normal, 100, &player);
        player.CheckPlayerTarget();
        EXPECT_EQ(player.currentTarget, next);
    }
}

TEST(Player, AimsAtTheNewWaveAfterARetry) {
    TestBattle battle;
    battle.monsterUnitManager->DeleteAllMonster();
    // The target must be cleared along with the monsters, or it would point at a deleted one until
    // the next wave.
    EXPECT_FALSE(battle.Player().currentTarget);
    battle.SummonWave();
    EXPECT_EQ(battle.Player().currentTarget, &battle.Monster());
}

TEST(Player, SummarisesItsSquadLeaderFirst) {
    TestBattle battle;
    battle.Player().li_Character = {battle.MakeCharacter(5), battle.MakeCharacter(9), battle.MakeCharacter(2)};
    battle.Player().li_Character[0]->level = 7;
    // The text keeps the squad's order, while the id list below keeps only the leader in front and
    // sorts the others by id.
    EXPECT_EQ(battle.Player().GetSelectCharacterInfo(), "5(7),9(0),2(0)");
    EXPECT_EQ(battle.Player().GetSelectCharacterID(), (std::vector{5, 2, 9}));
}

}  // namespace
}  // namespace vorak
