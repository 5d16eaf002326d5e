/*
 * Checks how conditions stack, which check type each one gets, and what a tick does to the unit
 * that holds them. A tick has two steps: the conditions held are armed first, and
 * ReduceConditionDuration then acts on the armed ones of the given check type. Battle.Tick serves
 * for whole ticks, while two tests take the steps apart to add conditions in between or to tick
 * all monsters together. Order matters throughout, both in the list a unit holds and in the
 * effects of one tick.
 */
#include "support/battle/TestBattle.h"

namespace vorak {
namespace {

using enum ConditionId;
using enum ConditionCheckType;
using Conditions = std::vector<Held>;

TEST(Conditions, StackByTheirRow) {
    const struct {
        const char* why;
        // A condition without a number counts as 1. In the last row AtkUp is no debuff and passes,
        // Wound uses up the one Resistance, and Fear then gets through.
        Conditions given, held;
    } cases[] = {
        {"turns add up", {{Wound, 3}, {Wound, 2}}, {{Wound, 5}}},
        {"stacks add up", {{AtkUp, 3}, {AtkUp, 2}}, {{AtkUp, 5}}},
        {"replaced", {{Restriction, 3}, {Restriction, 2}}, {{Restriction, 2}}},
        {"unlimited", {{Madness, 3}, {Madness, 2}}, {{Madness, 3}}},
        {"special ones first, the newest in front", {{Wound}, {Enrage}, {Atrophy}}, {{Atrophy}, {Enrage}, {Wound}}},
        {"one debuff resisted a stack", {{Resistance}, {AtkUp}, {Wound}, {Fear}}, {{AtkUp}, {Fear}}},
    };
    for (const auto& c : cases) {
        TestBattle battle{{.player = {.conditions = c.given}}};
        EXPECT_EQ(battle.ConditionsOf(battle.Player()), c.held) << c.why;
    }
}

TEST(Conditions, EachKindGetsItsCheckTypeInOneFrame) {
    const std::set counters{Endure,  Minimization, Resistance, Ecdysis, Resurrection,
                            Disease, ClearMind,    Adaptation, Collect};
    TestBattle battle;
    for (int index = 0; index < kConditionCount; ++index) {
        const auto id = static_cast<ConditionId>(index);
        for (BaseUnit* unit : std::initializer_list<BaseUnit*>{&battle.Player(), &battle.Monster()}) {
            // Starts each kind from an empty list, or a Resistance given earlier could turn away
            // the next debuff.
            unit->li_Condition.clear();
            EXPECT_EQ(battle.Cast(*unit, {AtSelf(id), 2, 0}), 1);
            // Burn and Poison tick at the start of their holder's own turn, so the type depends on
            // the unit.
            const ConditionCheckType turnStart = unit->isPlayer ? PlayerTurnStart : EnemyTurnStart;
            const ConditionCheckType expected = id == Burn || id == Poison ? turnStart
                                                : counters.contains(id)    ? Counter
                                                                           : TurnEnd;
            // Stops the test here, because the next line goes through the condition that was
            // found.
            ASSERT_TRUE(unit->HasCondition(id)) << index;
            EXPECT_EQ(unit->FindCondition(id)->reduceType, expected) << index;
        }
    }
}

TEST(Tick, ActsCountsDownAndExpires) {
    const struct {
        const char* why;
        Conditions held;
        ConditionCheckType tick;
        Conditions left;
        // A row that names no numbers expects full hit points, no shield and an unharmed monster.
        int hpBefore = 100, hp = 100, shield = 0, monsterHp = 100;
    } cases[] = {
        {"turns run out, stacks stay",
         {{Wound, 1}, {Fear, 2}, {AtkUp, 1}, {Endure, 1}},
         TurnEnd,
         {{Fear, 1}, {AtkUp, 1}, {Endure, 1}}},
        {"another tick", {{Wound, 1}}, PlayerTurnStart, {{Wound, 1}}},
        {"Madness", {{Madness, 0}}, TurnEnd, {{Madness, 0}, {AtkUp, 1}}},
        {"Indomitable at a quarter", {{Indomitable, 2}}, TurnEnd, {{Indomitable, 1}, {DefUp, 2}}, 25, 25},
        {"Indomitable above it", {{Indomitable, 2}}, TurnEnd, {{Indomitable, 1}}, 26, 26},
        {"Burn ignores Wound", {{Burn, 2}, {Wound}}, PlayerTurnStart, {{Burn, 1}, {Wound}}, 100, 90},
        {"Burn spends a Resurrection", {{Resurrection}, {Burn, 1}}, PlayerTurnStart, {}, 5, 25},
        {"a stack spent in the tick is not spent again",
         {{Resurrection}, {Burn, 1}, {Poison, 30}},
         PlayerTurnStart,
         {{Poison, 15}},
         5,
         0},
        {"Minimization spent by Burn does not soften the Poison",
         {{Minimization}, {Burn, 1}, {Poison, 30}},
         PlayerTurnStart,
         {{Poison, 15}},
         100,
         69},
        {"Atrophy and Enrage", {{Atrophy, 9}, {Enrage, 5}}, TurnEnd, {{Enrage, 15}, {Atrophy, 0}}},
        {"Gloomy with 3 mana", {{Gloomy}}, TurnEnd, {}, 100, 85},
        {"Explosion waits", {{Explosion, 2}}, TurnEnd, {{Explosion, 1}}},
        {"Explosion", {{Explosion, 1}}, TurnEnd, {}, 100, 100, 0, 60},
        {"a spent Explosion goes off at any tick", {{Explosion, 0}}, PlayerTurnStart, {}, 100, 100, 0, 60},
        {"Exhaustion and Corrosion", {{Exhaustion}, {Corrosion}}, TurnEnd, {{AtkDown, 3}, {DefDown, 2}}},
        {"DoubleDefence", {{DoubleDefence}}, TurnEnd, {}, 100, 100, 20},
        {"Death beats Minimization", {{Minimization}, {Death}}, TurnEnd, {{Minimization}}, 100, 0},
    };
    // Burn takes 10 whatever its count. With 5 hit points that kills, Resurrection brings the
    // player back at 25, and a Poison of 30 in the same tick is then fatal. Minimization cuts the
    // Burn to 1 and is used up, so the Poison takes its full 30: 100 - 1 - 30 = 69. Death kills
    // without using Minimization up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestBattle battle{{.player = {.conditions = c.held}}};
        PlayerUnit& player = battle.Player();
        player.SetHP(c.hpBefore);
        // Gloomy costs 15 hit points with these 3 mana.
        player.mana = 3;
        battle.Tick(player, c.tick);
        EXPECT_EQ(battle.ConditionsOf(player), c.left);
        EXPECT_EQ(player.hp, c.hp);
        EXPECT_EQ(player.shield, c.shield);
        EXPECT_EQ(battle.Monster().hp, c.monsterHp);
    }
}

TEST(Tick, PassesOverWhatWasAddedSinceTheArming) {
    TestBattle battle{{.player = {.conditions = {{Fear, 2}, {Restriction, 5}}}}};
    // Arms Fear and Restriction only. Wound comes later and keeps its 2 turns. The second
    // Restriction replaces the 5 with 3 but stays armed, so it goes down to 2.
    battle.Player().AcitveConditionReduceCheck();
    battle.Give(battle.Player(), Wound, 2);
    battle.Give(battle.Player(), Restriction, 3);
    battle.Play(battle.Player().ReduceConditionDuration(TurnEnd));
    EXPECT_EQ(battle.ConditionsOf(battle.Player()), (Conditions{{Fear, 1}, {Restriction, 2}, {Wound, 2}}));
}

TEST(Tick, PoisonHalvesUntilItIsGone) {
    TestBattle battle{{.monster = {.conditions = {{Poison, 20}}}}};
    // Each tick takes the current count and then halves it, rounding down: 20, 10, 5, 2 and 1 are
    // lost, and at 0 the condition goes.
    for (const int hp : {80, 70, 65, 63, 62}) {
        battle.Tick(battle.Monster(), EnemyTurnStart);
        EXPECT_EQ(battle.Monster().hp, hp);
    }
    EXPECT_TRUE(battle.Monster().li_Condition.empty());
}

TEST(Tick, MetastasisTurnsHalfTheLossIntoTheNextAttack) {
    TestBattle battle{{.player = {.conditions = {{Metastasis, 0}}}}};
    PlayerUnit& player = battle.Player();
    // Half of the 30 lost is stored and shown on the icon. The tick moves it into the attack and
    // hides the icon.
    battle.HitPlayer(30);
    EXPECT_EQ(battle.TextOf("MetastasisIcon"), "15");
    battle.Tick(player);
    EXPECT_EQ(player.GetAtk(), 15);
    EXPECT_FALSE(battle.Shown("MetastasisIcon"));

    battle.HitPlayer(10);
    // Half of the second hit is pending here. The reset has to drop it, and giving Metastasis
    // again must not bring it back.
    player.ResetCharacter();
    battle.Give(player, Metastasis, 0);
    EXPECT_EQ(player.GetAtk(), 100) << "a new wave forgets it";
    EXPECT_FALSE(battle.Shown("MetastasisIcon"));
}

TEST(Tick, GoesOnAfterTheMonsterHasStoppedItsOwnRoutines) {
    TestBattle battle{
        {.monster = {.conditions = {{Metastasis, 0}, {Madness, 0}, {Death}, {Scar}, {Holding}}}, .monsterCount = 2}};
    // Arms all monsters before any of them ticks. Death then kills each in the middle of its own
    // tick, and the manager's routine still has to reach its end.
    battle.monsterUnitManager->AcitveReduceCheckCondition();
    battle.Play(battle.monsterUnitManager->ReduceConditionDuration(TurnEnd));

    EXPECT_FALSE(battle.monsterUnitManager->CheckRemainMonster());
    EXPECT_FALSE(battle.Monster().HasCondition(Death));
    // Two monsters give 1 Suppression each for Holding and 2 Wound each for Scar. A death handled
    // twice would double these.
    EXPECT_EQ(battle.ConditionsOf(battle.Player()), (Conditions{{Suppression, 2}, {Wound, 4}})) << "each died once";
}

}  // namespace
}  // namespace vorak
