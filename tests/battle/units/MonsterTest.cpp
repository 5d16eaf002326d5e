/*
 * Checks how monsters choose their next skill and how a wave is placed, acts and dies. The pattern
 * tests write rows into the static tables, summon a wave that reads them, and then step one
 * monster from choice to choice. The wave tests drive the manager itself and look at turn order,
 * reactions and the global time scale. Tables have to be filled before SummonWave, because
 * monsters take their pattern, size and start skills from there.
 */
#include "engine/core/Time.h"
#include "support/battle/TestBattle.h"

namespace vorak {
namespace {

constexpr int kSequential = 1;
constexpr int kRandom = 2;
// It repeats skill 9.
constexpr int kSecondPattern = 2;

// Fills in the ids that the test rows leave at 0, and links the pattern to a second one that holds
// a single row. A 9 in a result therefore shows that the monster has switched.
void SummonWith(TestBattle& battle, MonsterPatternCsv::Data pattern) {
    for (int id = 2; id <= 9; ++id) MonsterSkillCsv::data[id] = {.id = id};
    pattern.patternId = TestBattle::kPattern;
    pattern.switchId = kSecondPattern;
    MonsterPatternCsv::SetRows({pattern, {.patternId = kSecondPattern, .pattern = {{9}}}});
    battle.SummonWave();
}

// The current skill must enter the history before the next is chosen, since rules such as "at the
// third use" or "never twice in a row" look back at it.
int NextSkill(MonsterUnit& monster) {
    monster.AddHistory();
    monster.SkillSetting();
    return monster.currentSkill.id;
}

// A row holds a skill, a rule and the rule's value; rule 0 sets no condition. A row whose rule 1
// or 3 is met goes ahead of the turn order, which is why an "every use" row starves the row before
// it. Rules 5 to 7 only hold a row back, and the turn then passes to the next one.
TEST(Pattern, PicksSkillsByItsRules) {
    const struct {
        const char* why;
        MonsterPatternCsv::Data pattern;
        // The first entry is chosen during the summoning, the others by NextSkill. For the random
        // pattern a draw is scaled by the row count: 0.52 x 3 is 1.56, which picks the second row.
        std::vector<int> skills;
    } cases[] = {
        {"switches after two cycles", {0, kSequential, {{1}, {2}, {3}}, 1, 2}, {1, 2, 3, 1, 2, 3, 9, 9}},
        // The wave's own draw comes first; then 0.14, 0.12, 0.52, 0.16, 0.26, 0.72 of three rows.
        {"random", {0, kRandom, {{1}, {2}, {3}}}, {1, 1, 1, 2, 1, 1, 3}},
        {"an opener", {0, kSequential, {{1, 0, 0}, {2, 1, 0}, {3, 0, 0}}}, {2, 3, 1, 2}},
        {"at the third use only", {0, kSequential, {{1, 0, 0}, {2, 2, 3}}}, {1, 1, 2, 1, 1, 1}},
        {"at every second use", {0, kSequential, {{1, 0, 0}, {2, 3, 2}}}, {1, 2, 1, 2, 1, 2}},
        {"at every use", {0, kSequential, {{1, 0, 0}, {2, 3, -1}}}, {2, 2, 2}},
        {"at no use", {0, kSequential, {{1, 0, 0}, {2, 3, 0}}}, {1, 1, 1}},
        {"never first", {0, kSequential, {{1, 5, 0}, {2, 0, 0}}}, {2, 1, 2, 1}},
        {"at most twice", {0, kSequential, {{1, 6, 2}, {2, 0, 0}}}, {1, 2, 1, 2, 2, 2}},
        {"never twice in a row", {0, kSequential, {{1, 0, 0}, {1, 7, 0}, {2, 0, 0}}}, {1, 2, 1, 2}},
    };
    for (const auto& c : cases) {
        TestBattle battle;
        SummonWith(battle, c.pattern);
        std::vector skills{battle.Monster().currentSkill.id};
        while (skills.size() < c.skills.size()) skills.push_back(NextSkill(battle.Monster()));
        EXPECT_EQ(skills, c.skills) << c.why;
    }
}

// Rule 4 uses its row while the target lacks the given condition. The first choice falls during
// the summoning, when the monster has no target yet, so skill 2 comes up although the player
// already has Fear.
TEST(Pattern, TakesAMissingTargetAsOneWithoutTheCondition) {
    TestBattle battle{{.player = {.conditions = {{ConditionId::Fear}}}}};
    SummonWith(battle, {0, kSequential, {{1, 0, 0}, {2, 4, static_cast<int>(ConditionId::Fear)}}});
    EXPECT_EQ(battle.Monster().currentSkill.id, 2);
    EXPECT_EQ(NextSkill(battle.Monster()), 1);
    battle.Player().ResetCharacter();
    EXPECT_EQ(NextSkill(battle.Monster()), 2);
}

TEST(Pattern, SwitchesByHitPointsAndByAlliesLeft) {
    {
        TestBattle battle{{.monster = {.hp = 1000}}};
        SummonWith(battle, {0, kSequential, {{1}}, 3, 50});
        // The percentage is cut to a whole number before it meets the limit of 50: 511 of 1000
        // counts as 51 and stays, 509 counts as 50 and switches.
        battle.Monster().SetHP(511);
        EXPECT_EQ(NextSkill(battle.Monster()), 1);
        battle.Monster().SetHP(509);
        EXPECT_EQ(NextSkill(battle.Monster()), 9);
    }
    TestBattle battle{{.monsterCount = 2}};
    // Switch kind 2 with value 0 waits until no ally is left, so the survivor changes its pattern
    // only after the other monster falls.
    SummonWith(battle, {0, kSequential, {{1}}, 2, 0});
    EXPECT_EQ(NextSkill(battle.Monster(1)), 1);
    battle.HitMonster(100);
    EXPECT_EQ(NextSkill(battle.Monster(1)), 9);
}

// Rule 5 bars the only row from the first turn. The search has to end after one cycle with a
// single report instead of going round forever.
TEST(Pattern, ReportsACycleWithoutAUsableRow) {
    TestBattle battle;
    SummonWith(battle, {0, kSequential, {{1, 5, 0}}});
    EXPECT_EQ(battle.fatalReports.Take(), std::vector<std::string>{"올바른 조건의 패턴을 찾지 못함"});
}

TEST(Wave, PlacesTheLargestFirstAndUsesStartSkills) {
    TestBattle battle{{.monsterCount = 3}};
    MonsterSkillCsv::data[5] = {.id = 5, .skill_value = {{AtSelf(ConditionId::AtkUp), 2, 0}}};
    MonsterCsv::data[3].monsterSize = 2;
    // Naming the skill twice applies it twice: 2 x 2 AtkUp stacks at 10 each lift the attack from
    // 100 to 140.
    MonsterCsv::data[3].startSkillCondition = {5, 5};
    battle.SummonWave(true);

    EXPECT_EQ(battle.screen.shown, std::vector<std::string>{"boss"});
    EXPECT_EQ(battle.monsterUnitManager->GetMonsterNames(), "3,1,2");
    EXPECT_EQ(battle.monsterUnitManager->GetMonsterStartSkill(), "[5,5],[],[]");
    // The slot name reads as the number of monsters, then the position. The largest monster
    // decides the layout for the whole wave, so the small ones stand in Size2 as well.
    EXPECT_EQ(battle.Monster(0).GetNode()->Parent(), battle.Shown("Size2/3_1"));
    EXPECT_EQ(battle.Monster(2).GetNode()->Parent(), battle.Shown("Size2/3_3"));
    EXPECT_FALSE(battle.Shown("Size1"));
    EXPECT_EQ(battle.Monster(0).GetAtk(), 140);
    EXPECT_EQ(battle.totalRand, 1);
}

TEST(Wave, MonstersActInTurnUntilTheirTargetFalls) {
    TestBattle battle{{.player = {.hp = 15}, .monster = {.shield = 5}, .monsterCount = 3}};
    // Only two turns of 61 steps are played, because the second bite brings the player down. A
    // monster loses its old shield when its own turn comes, so the third one still has its 5.
    EXPECT_EQ(battle.Play(battle.monsterUnitManager->MonsterAttack()), 2 * (30 + 1 + 30));
    EXPECT_TRUE(battle.Player().CheckPlayerDead());
    EXPECT_EQ(battle.Monster(1).li_SkillHistory, std::vector{TestBattle::kBiteSkill});
    EXPECT_EQ(battle.Monster(1).shield, 0);
    EXPECT_EQ(battle.Monster(2).shield, 5);
}

TEST(Wave, OnlyTheLivingReactToACard) {
    TestBattle battle{{.monster = {.conditions = {{ConditionId::Frenzy}}}, .monsterCount = 3}};
    for (const auto& monster : battle.monsterUnitManager->li_Enemy)
        monster->FindCondition(ConditionId::Frenzy)->tableData.value = {
            // The buff goes to a random ally, so the test adds up the stacks of all survivors
            // instead of expecting them on a certain one.
            PieceId(ConditionId::AtkUp, SkillTargetType::RandomAlliance), 1};
    battle.HitMonster(100);
    battle.Play(battle.monsterUnitManager->CheckCondition_PlayerUseReaction(battle.AddToHand({})));

    int given = 0;
    for (const auto& monster : battle.monsterUnitManager->GetEnemy())
        given += monster->FindCondition(ConditionId::AtkUp)->count;
    EXPECT_EQ(given, 2) << "the fallen one buffs nobody";
}

TEST(Wave, TheLastDeathsSlowMotionAlwaysEnds) {
    TestBattle battle{{.monsterCount = 2}};
    battle.HitMonster(100);
    EXPECT_EQ(Time::scale, 1);
    // Only the death of the last monster slows time. The slow motion is still on after 0.9 seconds
    // and over after 1.1.
    battle.Monster(1).TakeDamage(DamageType::Normal, 100, nullptr);
    battle.Run(0.9f);
    EXPECT_EQ(Time::scale, 0.2f);
    battle.Run(0.2f);
    EXPECT_EQ(Time::scale, 1);

    battle.SummonWave();
    for (const auto& monster : battle.monsterUnitManager->GetEnemy())
        monster->TakeDamage(DamageType::Normal, 100, nullptr);
    // The dead monsters are removed while the slow motion runs. The time scale is global, so if
    // its reset depended on them, the game would stay slow.
    battle.monsterUnitManager->DeleteAllMonster();
    battle.Step();
    EXPECT_EQ(Time::scale, 1);
}

}  // namespace
}  // namespace vorak
