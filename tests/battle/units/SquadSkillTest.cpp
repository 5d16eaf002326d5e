/*
 * Checks when the skills of a squad and of a stage run, in what order and how often. Awakening
 * skills hang on the members of the squad and need their trigger to hold and a roll to succeed.
 * Stage skills are held by a single shared manager, which is asked to run those of one trigger
 * type and returns a count. The effects are read from the screen's log, the hit points and the
 * number of rolls.
 */
#include "battle/units/AwakenSkillManager.h"
#include "battle/units/StageSkillManager.h"
#include "support/battle/TestBattle.h"

namespace vorak {
namespace {

// At level 1 it deals 1.
AwakeningCsv::Data AwakenSkill(AwakenUseType useType, int useTypeValue, int chance) {
    // The chance and the skill rows are picked by awakening level. Level 0 holds a certain chance
    // and 50 damage, so a wrong index would show at once in the monster's hit points.
    return {.openLevel = {1, -1},
            .activeChance = {100, chance},
            .useType = static_cast<int>(useType),
            .useTypeValue = useTypeValue,
            .skill_value = {{AtTarget(PieceKind::NormalAttack), 50, 0}, {AtTarget(PieceKind::NormalAttack), 1, 0}}};
}

CharacterPtr Awakened(int id, const AwakeningCsv::Data& skill, int level = 1) {
    const CharacterPtr character = TestBattle::MakeCharacter(id);
    character->tableData.awakeningId = id;
    character->tableData_Awaken = skill;
    character->awakenLevel = level;
    return character;
}

TEST(AwakenSkills, RollInSquadOrderWheneverTheirTriggerHolds) {
    using enum AwakenUseType;
    TestBattle battle{{.monster = {.conditions = {{ConditionId::CounterAttack}}}}};
    AwakeningCsv::data[7] = AwakenSkill(FirstTurn, 0, 15);
    // The rolls are 66, 14, 12 and 52.
    battle.Player().li_Character = {
        Awakened(1, AwakenSkill(FirstTurn, 0, 66)), Awakened(2, AwakenSkill(FirstTurn, 0, 0)),
        Awakened(3, AwakenSkill(FirstTurn, 0, 100), 0), Awakened(4, AwakenSkill(LowHp, 100, 100)),
        Awakened(5, AwakenSkill(FirstTurn, 0, 100))};
    for (const CharacterPtr& member : battle.Player().li_Character) member->tableData_Awaken.leaderSkillId = 7;
    // Member 1 rolls 66 against 66 and fails, since a roll must be below the chance. Its leader
    // skill then rolls 14 against 15 and fires. Member 2 rolls 12 against 0 and fails. Members 3
    // (level 0) and 4 (another trigger) do not roll at all, and member 5 fires on 52. Two hits of
    // 1 leave the monster at 98.
    battle.Play(AwakenSkillManager::UseAwakenSkill(FirstTurn, &battle.Player()));

    EXPECT_EQ(battle.screen.shown, (std::vector<std::string>{"leader 1", "awaken 5"}));
    EXPECT_EQ(battle.totalRand, 4);
    EXPECT_EQ(battle.Monster().hp, 98);
    EXPECT_EQ(battle.Player().hp, 100) << "they are not countered";
}

TEST(AwakenSkills, FireAfterTheirCardOrAtLowHitPoints) {
    TestBattle battle;
    PlayerUnit& player = battle.Player();
    player.li_Character = {Awakened(1, AwakenSkill(AwakenUseType::CardPlayed, TestBattle::kStrikeCard, 100)),
                           Awakened(2, AwakenSkill(AwakenUseType::LowHp, 50, 0))};
    // The cheat lets the second member fire although its chance is 0, but the triggers must still
    // hold.
    battle.cheatAwakenChance = true;
    battle.PlayCard(battle.AddToHand({}));
    battle.PlayCard(player.li_Hand.front());
    // The limit of 50 is inclusive: 51 must not fire, 50 must.
    for (const int hp : {51, 50}) {
        player.SetHP(hp);
        battle.Play(AwakenSkillManager::UseAwakenSkill(AwakenUseType::LowHp, &player));
    }
    EXPECT_EQ(battle.screen.shown, (std::vector<std::string>{"awaken 1", "awaken 2"}));
}

void Apply(int id, StageSkillUseType useType, int useTypeValue, int waves, const IntGrid& pieces) {
    // The row has to be in the table first, because the manager is given only the id.
    StageSkillCsv::data[id] = {id, waves, pieces, static_cast<int>(useType), useTypeValue};
    StageSkillManager::Instance().ApplyStageSkill(id);
}

TEST(StageSkills, RunOnTheirTurnsAndCards) {
    using enum StageSkillUseType;
    // An interval of 0 never runs, while -1 runs every turn. OnTurn 3 runs on turn 3 alone.
    const struct {
        StageSkillUseType useType;
        int value;
        std::vector<int> runsAt;
    } cases[] = {{WaveStart, 0, {1, 2, 3, 4}},        {OnTurn, 3, {3}},
                 {EveryNthTurnStart, 2, {2, 4}},      {EveryNthTurnStart, 0, {}},
                 {EveryNthTurnEnd, -1, {1, 2, 3, 4}}, {EveryNthCard, 3, {3}}};
    for (const auto& c : cases) {
        TestBattle battle;
        Apply(1, c.useType, c.value, -1, {{AtSelf(PieceKind::ShieldUp), 1, 0}});
        std::vector<int> runsAt;
        for (int count = 1; count <= 4; ++count) {
            if (c.useType == EveryNthCard) {
                battle.Player().CheckUseSkill(battle.AddToHand({}));
            } else {
                battle.turn = count;
            }
            // A skill must stay silent when a trigger other than its own is asked for.
            EXPECT_EQ(battle.Play(StageSkillManager::Instance().UseStageSkill(WaveClear)), 0);
            if (battle.Play(StageSkillManager::Instance().UseStageSkill(c.useType)) > 0) runsAt.push_back(count);
        }
        EXPECT_EQ(runsAt, c.runsAt) << static_cast<int>(c.useType);
    }
}

TEST(StageSkills, RunNewestFirstUntilTheirWavesAreSpent) {
    TestBattle battle{{.monsterCount = 2}};
    StageSkillManager& skills = StageSkillManager::Instance();
    Apply(1, StageSkillUseType::WaveStart, 0, -1, {{AtTarget(PieceKind::NormalAttack), 80, 0}});
    Apply(2, StageSkillUseType::WaveStart, 0, 1, {{AtTarget(ConditionId::Wound), 1, 0}});
    // In the first wave the newer skill wounds Monster(1) before the older one hits, so 80 grows
    // to 120 and kills it. Reducing then spends the single wave of the wound, while -1 never runs
    // out. In the second wave a plain 80 leaves Monster(0) at 20.
    for (int wave = 0; wave < 2; ++wave) {
        battle.Play(skills.UseStageSkill(StageSkillUseType::WaveStart));
        skills.ReduceStageSkill();
    }
    EXPECT_EQ(battle.Monster(1).hp, 0) << "wounded first";
    EXPECT_EQ(battle.Monster(0).hp, 20) << "the next target, not wounded";
}

}  // namespace
}  // namespace vorak
