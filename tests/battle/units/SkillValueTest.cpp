/*
 * Pins down how a skill piece turns into a number. The tests cover reading a piece from its
 * columns, scaling its value by a stat of the unit using it, adjusting it for the conditions of
 * the unit aimed at, and estimating a card in hand by piece kind. Each test builds its own
 * TestBattle, and the expected figures follow from that setup.
 */
#include "battle/units/SkillManager.h"
#include "support/battle/TestBattle.h"
#include "tables/skills/SkillPieceCsv.h"

namespace vorak {
namespace {

using enum ConditionId;

TEST(Pieces, AConditionPieceTakesItsCountFromTheValueColumn) {
    TestBattle battle;
    // With the row gone, the target and intention expected below cannot come from it. The 2 passed
    // as the value must come back as the count, while the 7 appears in no expected field.
    SkillPieceCsv::data.erase(200012);
    const SkillPieceData suppression(200012, 2, 7);
    EXPECT_EQ(std::tuple(suppression.value, suppression.count, suppression.targetType, suppression.intentionType),
              std::tuple(20, 2, SkillTargetType::All, IntentionType::Tactic));
    EXPECT_EQ(SkillPieceData(std::vector{100001, 50}).count, 0);
    EXPECT_EQ(SkillPieceData(std::vector{100001}).id, 0);
    // The whole list is compared, so the three pieces together may raise only this one report.
    EXPECT_EQ(battle.fatalReports.Take(), std::vector<std::string>{"Wrong Condition Value. Check Please"});
}

TEST(Values, ScaleWithTheStatThatThePieceNames) {
    TestBattle battle{{.player = {.hp = 200, .shield = 30, .conditions = {{AtkUp, 5}, {Atrophy, 5}}}}};
    const SkillApplyValue unit(battle.Player());
    const SkillApplyValue bare(Status{.hp = 200, .atk = 100, .def = 20});
    // Except for Flat, the value is a percentage of the named stat: Def 150 of 20 gives 30, and
    // Shield 50 of 30 gives 15. The unit's conditions take 5 off a flat attack, so 12 becomes 7,
    // and 3 stops at 0 instead of going negative. An unknown result type such as 6 gives 0.
    const struct {
        int resultType, value, intention, ofUnit, ofBare;
    } cases[] = {
        {ResultType::Flat, 12, IntentionType::Attack, 7, 12},
        {ResultType::Flat, 3, IntentionType::Attack, 0, 3},
        {ResultType::Flat, -3, IntentionType::Tactic, 0, 0},
        {ResultType::Atk, 50, IntentionType::Attack, 70, 50},
        {ResultType::Def, 150, IntentionType::Defence, 30, 30},
        {ResultType::Shield, 50, IntentionType::Defence, 15, 0},
        {ResultType::MaxHp, 25, IntentionType::Tactic, 50, 50},
        // Single precision makes 53 percent of 100 a hair less than 53.
        {ResultType::BaseAtk, 53, IntentionType::Tactic, 52, 52},
        {6, 100, IntentionType::Tactic, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkillManager::GetResultValue(c.resultType, c.value, c.intention, unit), c.ofUnit) << c.resultType;
        EXPECT_EQ(SkillManager::GetResultValue(c.resultType, c.value, c.intention, bare), c.ofBare) << c.resultType;
    }
}

TEST(Values, FollowTheConditionsOfTheUnitAimedAt) {
    TestBattle battle{{.player = {.conditions = {{Adaptation}}}, .monster = {.conditions = {{Wound}, {Adaptation}}}}};
    const auto against = [&](SkillTargetType target) {
        return SkillManager::GetTargetConditionValue(battle.Player(), target, 19);
    };
    // Wound adds half of 19, rounded down to 9, and Adaptation takes off 3. The player has only
    // Adaptation, so aiming at itself gives 16.
    EXPECT_EQ(against(SkillTargetType::CurrentTarget), 19 + 9 - 3);
    EXPECT_EQ(against(SkillTargetType::Self), 19 - 3);
    EXPECT_EQ(against(SkillTargetType::All), 19);
    // Without a current target there are no conditions to read, and the value must pass through
    // unchanged.
    battle.Player().currentTarget = nullptr;
    EXPECT_EQ(against(SkillTargetType::CurrentTarget), 19);
}

TEST(Values, TheHandExpectsWhatEachKindWillDo) {
    TestBattle battle{{.player = {.conditions = {{Fortification, 30}, {Collect, 4}, {Oil, 2}, {Fear}, {Enrage}}},
                       .monster = {.conditions = {{Poison, 6}, {AtkUp}, {Enrage}}}}};
    PlayerUnit& player = battle.Player();
    battle.PlayCard(battle.AddToHand({.type = CardType::Hindrance}));
    battle.PlayCard(battle.AddToHand({.type = CardType::Tactic}));
    // These are set after the two plays, so nothing that playing a card does to them can upset the
    // figures below.
    battle.turn = 2;
    player.mana = 4;
    player.shuffleCount = 1;
    player.SetHP(50);

    using Kind = PieceKind;
    constexpr int kPoison = static_cast<int>(Poison);
    // The meaning of count depends on the kind. It multiplies for MultiAttack, caps the mana used
    // by MindBlast (4 mana with a cap of 2 gives 20), is the least mana for ManaSword, and names a
    // condition for ConditionExplosion.
    struct Case {
        Kind kind;
        int count, expected;
    };
    // Every piece has the value 10.
    const Case attacks[] = {
        {Kind::NormalAttack, 3, 10},
        {Kind::MultiAttack, 3, 30},
        {Kind::MindBlast, 9, 40},
        {Kind::MindBlast, 2, 20},
        {Kind::MultiAttack_Turn, 3, 40},
        {Kind::MultiAttack_Turn, 1, 20},
        {Kind::ChainAttack, 0, 0},
        {Kind::ChainTactic, 0, 10},
        {Kind::Disturbance, 0, 10},
        {Kind::SelfBuffAttack, 0, 30},
        {Kind::OpponentConditionAttack, 0, 20},
        {Kind::ShuffleAttack, 3, 10},
        {Kind::ManaSword, 4, 10},
        {Kind::ManaSword, 5, 0},
        {Kind::Self_CondiCheck_Damage, static_cast<int>(Fear), 10},
        {Kind::Self_CondiCheck_Damage, kPoison, 0},
        {Kind::AllOutAttack, 0, 100},
        {Kind::AllOutAttack_Requirements, 10, 10},
        {Kind::AllOutAttack_Requirements, 11, 0},
        {Kind::RageAttack, 50, 10},
        {Kind::RageAttack, 49, 0},
        {Kind::ChargeAttack, 0, 3},
        {Kind::CollectAttack, 0, 4},
        {Kind::ConditionExplosion, kPoison, 60},
        {Kind::ConditionExplosion, 0, 0},
        {Kind::FlameThrow, 5, 20},
        {Kind::TurnUseCardCount_Attack, 0, 20},
    };
    // The same kPoison gives 0 when the player's own conditions are checked, but 6 * 10 = 60 when
    // the monster's are. ChargeAttack treats its 10 as a percentage of Fortification 30, hence 3.
    for (const Case& c : attacks) {
        EXPECT_EQ(SkillManager::GetPlayerSkillPieceAtkValue({AtTarget(c.kind), 10, c.count}, player), c.expected)
            << static_cast<int>(c.kind);
    }
    const Case defences[] = {{Kind::ShieldUp, 3, 10},       {Kind::FocusDefence, 0, 20},
                             {Kind::Scabbard, 0, 10},       {Kind::MindDefence, 9, 40},
                             {Kind::CollectDefence, 0, 4},  {Kind::ConditionDefence, kPoison, 10},
                             {Kind::ConditionDefence, 0, 0}};
    for (const Case& c : defences) {
        EXPECT_EQ(SkillManager::GetPlayerSkillPieceDefValue({AtSelf(c.kind), 10, c.count}, player), c.expected)
            << static_cast<int>(c.kind);
    }
}

}  // namespace
}  // namespace vorak
