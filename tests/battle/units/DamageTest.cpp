/*
 * Checks how battle units turn conditions into stats, damage, shield and mission progress. Each
 * test builds a fresh TestBattle from a setup, pushes hits through HitPlayer, HitMonster or the
 * units' own calls, and compares what is left. The expected numbers rest on units that start with
 * 100 hit points, 100 attack and 20 defence unless a setup says otherwise. Held conditions are
 * compared as whole lists, so a leftover one fails a test just as a missing one does.
 */
#include "player/MissionManager.h"
#include "support/battle/TestBattle.h"

namespace vorak {
namespace {

using enum ConditionId;
using Conditions = std::vector<Held>;

// The order shows in the second row: three AtkUp stacks add 30, and Suppression then takes 20% of
// 130, which leaves 104. Cutting 100 to 80 first would end at 110.
TEST(Stats, StackedTermsComeBeforeTheProportionalOnes) {
    const struct {
        Conditions held;
        // Neither value goes below zero: fifteen AtkDown stacks would take 150 from an attack of
        // 100. The last row fits percentages that are summed, not multiplied: 100 - 50 - 20 gives
        // 30 attack, and 20 plus 50% less 25% gives 25 defence.
        int atk, def;
    } cases[] = {
        {{}, 100, 20},
        {{{Suppression}, {AtkUp, 3}}, 104, 20},
        {{{AtkUp, 1}, {AtkDown, 3}, {Enrage, 25}}, 105, 20},
        {{{AtkDown, 15}, {DefDown, 15}}, 0, 0},
        {{{Fear}, {DefUp, 10}}, 100, 30},
        {{{Petrification}, {Suppression}, {Fear}}, 30, 25},
    };
    for (const auto& c : cases) {
        TestBattle battle{{.player = {.conditions = c.held}}};
        EXPECT_EQ(std::pair(battle.Player().GetAtk(), battle.Player().GetDef()), std::pair(c.atk, c.def))
            << testing::PrintToString(c.held);
    }
}

// A hit passes three stages: conditions that change its size, then the shield, then conditions
// that act on the hit points lost. Wound shows the first boundary: 10 grows to 15, a shield of 12
// takes its part, and 3 hit points go. Shield gained in the last stage comes too late for the hit
// that caused it, hence 92 hit points beside a shield of 23.
TEST(Damage, TravelsThroughReactionsShieldAndHitConditions) {
    using enum DamageType;
    const struct {
        const char* why;
        DamageType type;
        int hit;
        UnitSetup victim;
        int hp, shield;
        // Rows that leave this out expect an empty list, which is how they check that Minimization
        // and Resurrection are used up.
        Conditions left;
    } cases[] = {
        {"the shield takes a part", Normal, 10, {.shield = 4}, 94, 0},
        {"the shield takes all, so Squat rests", Normal, 3, {.shield = 10, .conditions = {{Squat}}}, 100, 7, {{Squat}}},
        {"piercing", Pierce, 25, {.shield = 30}, 75, 30},
        {"10 + 5 - 2", Normal, 10, {.conditions = {{Wound}, {Adaptation, 2}}}, 87, 0, {{Wound}, {Adaptation, 1}}},
        {"Wound comes before the shield", Normal, 10, {.shield = 12, .conditions = {{Wound}}}, 97, 0, {{Wound}}},
        {"no rules before the shield",
         IgnoreHitCondition,
         10,
         {.conditions = {{Wound}, {Rage}}},
         90,
         0,
         {{Wound}, {Rage}}},
        {"Minimization is used up", Normal, 50, {.conditions = {{Minimization}}}, 99, 0},
        {"no rules after the shield",
         IgnoreReduceHpCondition,
         50,
         {.conditions = {{Minimization}}},
         50,
         0,
         {{Minimization}}},
        {"5 + 10 + 8 for later hits",
         Normal,
         8,
         {.conditions = {{Reinforcement}, {Ecdysis}, {Squat}}},
         92,
         23,
         {{Reinforcement}, {Squat}}},
        {"Rage", Normal, 1, {.conditions = {{Rage}}}, 99, 0, {{Rage}, {AtkUp, 2}}},
        {"no Rage for an awaken skill", AwakenSkill, 1, {.conditions = {{Rage}}}, 99, 0, {{Rage}}},
        {"Resurrection at a quarter", Normal, 500, {.conditions = {{Resurrection}}}, 25, 0},
        {"Atrophy gathers what was lost", Normal, 500, {.conditions = {{Atrophy, 0}}}, 0, 0, {{Atrophy, 100}}},
    };
    for (const auto& c : cases) {
        // The same victim is tried on both sides, since players and monsters must follow the same
        // damage rules.
        for (const bool isPlayer : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, on a {}", c.why, isPlayer ? "player" : "monster"));
            TestBattle battle{isPlayer ? BattleSetup{.player = c.victim} : BattleSetup{.monster = c.victim}};
            isPlayer ? battle.HitPlayer(c.hit, c.type) : battle.HitMonster(c.hit, c.type);
            const BaseUnit& victim = isPlayer ? static_cast<BaseUnit&>(battle.Player()) : battle.Monster();
            EXPECT_EQ(victim.hp, c.hp);
            EXPECT_EQ(victim.shield, c.shield);
            EXPECT_EQ(battle.ConditionsOf(victim), c.left);
        }
    }
}

// Both sides hold CounterAttack. A plain hit of 10 costs the player 7 in return; if that answer
// could be answered too, the monster would end below 90.
TEST(Damage, CounterAttacksAnswerOnlyPlainHitsAndNeverEachOther) {
    const struct {
        DamageType type;
        int attackerHp;
    } cases[] = {
        {DamageType::Normal, 93}, {DamageType::Count, 100}, {DamageType::AwakenSkill, 100}, {kDirectDamage, 100}};
    for (const auto& c : cases) {
        TestBattle battle{{.player = {.conditions = {{CounterAttack}}}, .monster = {.conditions = {{CounterAttack}}}}};
        battle.HitMonster(10, c.type);
        EXPECT_EQ(battle.Player().hp, c.attackerHp);
        EXPECT_EQ(battle.Monster().hp, 90);
    }
}

TEST(Damage, RewardsTheAttacker) {
    TestBattle battle{{.player = {.conditions = {{Collect, 0}, {Oil, 0}, {BloodDrain}, {Rush}}},
                       .monster = {.shield = 50, .conditions = {{DefenceMarker}}}}};
    // Starting at 80 leaves room for BloodDrain, which returns half of each hit, and still lets
    // the second heal run into the maximum.
    battle.Player().SetHP(80);
    battle.HitMonster(20, DamageType::AreaAttack);
    battle.HitMonster(30, DamageType::FlameThrow);

    EXPECT_EQ(battle.Monster().hp, 50) << "Rush ignores the shield";
    EXPECT_EQ(battle.ConditionsOf(battle.Player()), (Conditions{{Collect, 10}, {Oil, 1}, {BloodDrain}, {Rush}}));
    EXPECT_EQ(battle.Player().shield, 10);
    EXPECT_EQ(battle.Panel().hpLabel, "100 / 100") << "80 + 10 + 15 stops at the maximum";
}

TEST(Shield, FortifiesUpToACapAndEnduresOneResetAStack) {
    TestBattle battle{{.player = {.conditions = {{Fortification, 0}, {Endure}}}}};
    PlayerUnit& player = battle.Player();
    player.AddShield(25);
    player.AddShield(25);
    // Endure is spent here in place of the shield, so 50 survives and the condition is gone from
    // the list below. Fortification has counted the 50 gained but stops at 40.
    player.ResetShield();
    EXPECT_EQ(player.shield, 50);
    EXPECT_EQ(battle.ConditionsOf(player), (Conditions{{Fortification, 40}}));
    player.ResetShield();
    // With the shield already at 0, a negative amount must not push it lower.
    player.AddShield(-5);
    EXPECT_EQ(player.shield, 0);
}

TEST(Missions, CountOnlyWhatTheLocalPlayerDoes) {
    using enum MissionType;
    // Survival mode supplies the opponent, and Fear makes the monster count as debuffed for
    // KillDebuffedMonster.
    TestBattle battle{{.monster = {.conditions = {{Fear}}}, .mode = GameMode::Survival}};
    for (const MissionType type : {KillMonster, DealDamage, GainShield, TakeDamage, Heal, KillDebuffedMonster, DropCard,
                                   GainMana, SpendMana, SpendActionPoints}) {
        const int id = static_cast<int>(type);
        // The mission's id doubles as its type, so the progress list can be turned back into types
        // below. A clear count of 999 is out of reach, as the highest progress here is 60.
        MissionManager::li_Mission.push_back(
            std::make_shared<MissionData>(MissionData{.id = id, .clearCount = 999, .tableData = {.type = id}}));
    }
    int scored = 0;
    const Connection hall = battle.monsterDamaged.Connect([&](int damage) { scored += damage; });

    // Both units do exactly the same things, so any figure twice as large as expected means that
    // the opponent's actions were counted.
    for (PlayerUnit* unit : {&battle.Player(), &battle.Opponent()}) {
        unit->TakeDamage(DamageType::Normal, 5, &battle.Monster());
        // This point of damage has no attacker and stays out of TakeDamage, which ends at 5. It
        // does lower the hit points to 94, so the heal of 20 restores 6, and that is what Heal
        // counts.
        unit->TakeDamage(kDirectDamage, 1, nullptr);
        unit->IncreaseHp(unit, 20);
        unit->AddShield(4);
        // Gaining 9 mana moves GainMana by 1, while spending 3 moves SpendMana by 3.
        unit->AddMana(9);
        unit->UseMana(3);
        unit->DecreaseActionPoint(2);
        unit->DropSkill(0, false);
        battle.Monster().TakeDamage(DamageType::Normal, 60, unit);
    }
    // The monster has already fallen: the first 60 left it at 40 and the second took the rest.
    // This hit must change neither the missions nor the score.
    battle.HitMonster(10);

    std::map<MissionType, int> progress;
    for (const MissionData& mission : MissionManager::li_MissionProgressForSendServer)
        progress[static_cast<MissionType>(int{mission.id})] = mission.count;
    EXPECT_EQ(progress, (std::map<MissionType, int>{{KillMonster, 1},
                                                    {DealDamage, 60},
                                                    {GainShield, 4},
                                                    {TakeDamage, 5},
                                                    {Heal, 6},
                                                    {KillDebuffedMonster, 1},
                                                    {DropCard, 1},
                                                    {GainMana, 1},
                                                    {SpendMana, 3},
                                                    {SpendActionPoints, 2}}));
    // The signal reports hits at full size, 60 + 60, while the manager's total stops at the 100
    // hit points the monster had.
    EXPECT_EQ(scored, 120);
    EXPECT_EQ(battle.monsterUnitManager->GetMonsterDamgedValue(), 100);
}

}  // namespace
}  // namespace vorak
