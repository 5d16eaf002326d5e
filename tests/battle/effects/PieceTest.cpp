/*
 * Plays one piece at a time in a fixed battle scene and compares everything it changed, and the
 * frames it took, with a table. Check builds the scene, casts the piece for the player or the
 * monster, and turns the state before and after into an Outcome, which is compared as a whole. An
 * unexpected side effect therefore fails a case just as a wrong amount does. The expected numbers
 * depend on the scene, so a change to its hit points, mana, cards or conditions shifts many rows.
 * The last test has no table and only asks that the casts end.
 */
#include "support/battle/TestBattle.h"

namespace vorak {
namespace {

using enum ConditionId;
using Kind = PieceKind;
using Conditions = std::vector<Held>;

// Some pieces carry a condition in their value or count, which are plain integers.
constexpr int Id(ConditionId id) {
    return static_cast<int>(id);
}

// What a piece changed, and the frames it took. A volley takes 6.
struct Outcome {
    // Amounts are differences from the scene, seen from the player's side. When the monster acts,
    // its hits show as negative healing and its own healing as negative damage.
    int dealt = 0;
    int healed = 0;
    int shield = 0;
    int monsterShield = 0;
    int mana = 0;
    int actionPoints = 0;
    // The conditions whose count changed, by how much.
    Conditions own;
    Conditions monsters;
    // One frame is the usual cost, so an empty Outcome means that the piece ran without changing
    // anything.
    int frames = 1;

    // Comparing all members makes the ones a row leaves out count as "unchanged".
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Outcome.
void PrintTo(const Outcome& o, std::ostream* out) {
    *out << fmt::format(
        "dealt {}, healed {}, shield {}, monster's shield {}, mana {}, action points {}, own {}, monster's {}, {} "
        "frames",
        o.dealt, o.healed, o.shield, o.monsterShield, o.mana, o.actionPoints, testing::PrintToString(o.own),
        testing::PrintToString(o.monsters), o.frames);
}

// Differs from an empty Outcome only in its frames: here the piece does not even take its one
// frame.
const Outcome kNothing{.frames = 0};

// Nets the counts by condition: Poison 6 before and 18 after gives {Poison, 12}, and a condition
// that is gone gives its old count as a negative. The map sorts by id, so expected lists must be
// in the order of the enum, whatever order the unit holds them in.
Conditions Changes(const Conditions& before, const Conditions& after) {
    std::map<ConditionId, int> change;
    for (const Held& held : before) change[held.id] -= held.count;
    for (const Held& held : after) change[held.id] += held.count;
    Conditions changed;
    for (const auto [id, count] : change) {
        // A condition held with count 0 leaves no trace here, whether it came or went.
        if (count != 0) changed.push_back({id, count});
    }
    return changed;
}

struct Case {
    int piece, value, count;
    Outcome outcome;
    // On top of the common scene.
    Conditions own;
    // Set before the battle starts and subtracted from the result, so an Outcome shows only the
    // change.
    int monsterShield = 0;
};

// Turn 2. The player has half of 100 hit points, 4 mana, Fear, and one reshuffle behind it. It has played a hindrance
// and a tactic, now plays a card that cost 3, and so has 11 cards, with three attacks in hand. The monster has 400 of
// 500 hit points, 6 Poison and an AtkUp.
void Check(const Case& c, bool byMonster) {
    TestBattle battle{{.monster = {.hp = 500, .shield = c.monsterShield, .conditions = {{Poison, 6}, {AtkUp}}}}};
    PlayerUnit& player = battle.Player();
    MonsterUnit& monster = battle.Monster();
    // The card that costs 3 brings this down to the 4 that the outcome is measured from.
    player.mana = 7;
    player.CheckUseSkill(battle.AddToHand({.type = CardType::Hindrance}));
    // Assigned before the call and not renewed for the card below, so the chain pieces see a
    // tactic as the last card: ChainTactic hits and ChainAttack does not.
    player.CheckUseSkill(player.lastUsedSkill = battle.AddToHand({.type = CardType::Tactic}));
    const SkillPtr card = battle.AddToHand({.cost = 3});
    player.CheckUseSkill(card);
    battle.turn = 2;
    player.shuffleCount = 1;
    player.SetHP(50);
    monster.SetHP(400);
    battle.Give(player, Fear);
    for (const Held& held : c.own) battle.Give(player, held.id, held.count);

    // Taken after the scene's own conditions are given, so that only the piece's work shows up as
    // a change.
    const Conditions ownBefore = battle.ConditionsOf(player);
    const Conditions monstersBefore = battle.ConditionsOf(monster);
    const SkillPieceData piece(c.piece, c.value, c.count);
    // The monster casts without a card, which is why pieces that read the card's cost do nothing
    // for it.
    const int frames = byMonster ? battle.Cast(monster, piece) : battle.Cast(player, piece, card);
    const Outcome outcome{400 - monster.hp,
                          player.hp - 50,
                          player.shield,
                          monster.shield - c.monsterShield,
                          player.mana - 4,
                          player.actingPoint,
                          Changes(ownBefore, battle.ConditionsOf(player)),
                          Changes(monstersBefore, battle.ConditionsOf(monster)),
                          frames};
    EXPECT_EQ(outcome, c.outcome) << "piece " << c.piece << " with count " << c.count;
}

void CheckCards(std::initializer_list<Case> cases) {
    for (const Case& c : cases) Check(c, false);
}

// Several rows come in pairs on both sides of a limit. ManaSword needs its count in mana, so 4
// works and 5 does not. AllOutAttack_Requirements works at 11 cards and not at 12, and RageAttack
// at 50 percent of hit points but not at 49. AddSkillAttack hits for the cards above its count: 11
// cards against 9 give 2 x 10.
TEST(Pieces, Attacks) {
    // A volley piece takes 6 frames a volley and one more, so three take 19. On turn 2
    // MultiAttack_Turn adds one volley to its count. ChargeAttack takes half of 15 Fortification,
    // rounded down to 7. CollectAttack may use 30 but spends and deals the 12 that are there.
    // FlameThrow likewise fires twice for 2 Oil, not five times.
    CheckCards({
        {AtTarget(Kind::NormalAttack), 10, 0, {.dealt = 6, .monsterShield = -4}, {}, 4},
        {AtTarget(Kind::PierceAttack), 10, 0, {.dealt = 10, .own = {{Oil, 1}}}, {{Oil}}, 4},
        {AtTarget(Kind::Bleeding), 10, 0, {.dealt = 10}, {{Oil}}, 4},
        {AtAll(Kind::ShieldAttack), 10, 0, {.dealt = 10, .own = {{Collect, 5}}}, {{Collect}}},
        {AtTarget(Kind::MultiAttack), 10, 3, {.dealt = 30, .frames = 19}},
        {AtTarget(Kind::MultiAttack), 10, 0, {}},
        {AtTarget(Kind::MultiAttack_Turn), 10, 3, {.dealt = 40, .frames = 25}},
        {AtTarget(Kind::MultiAttack_Turn), 10, 1, {.dealt = 20, .frames = 13}},
        {AtTarget(Kind::MindBlast), 10, 9, {.dealt = 30}},
        {AtTarget(Kind::ChainAttack), 10, 0, {}},
        {AtTarget(Kind::ChainTactic), 10, 0, {.dealt = 10}},
        {AtTarget(Kind::Disturbance), 10, 0, {.dealt = 10}},
        {AtTarget(Kind::SelfBuffAttack), 10, 0, {.dealt = 20}, {{Ambush}, {DefUp, 5}, {Enrage}}},
        {AtTarget(Kind::OpponentConditionAttack), 10, 0, {.dealt = 20}},
        {AtTarget(Kind::ShuffleAttack), 10, 3, {.dealt = 10}},
        {AtTarget(Kind::ManaSword), 10, 4, {.dealt = 10}},
        {AtTarget(Kind::ManaSword), 10, 5, kNothing},
        {AtTarget(Kind::AllOutAttack), 10, 0, {.dealt = 110}},
        {AtTarget(Kind::AllOutAttack_Requirements), 10, 11, {.dealt = 10}},
        {AtTarget(Kind::AllOutAttack_Requirements), 10, 12, kNothing},
        {AtTarget(Kind::RageAttack), 10, 50, {.dealt = 10}},
        {AtTarget(Kind::RageAttack), 10, 49, kNothing},
        {AtTarget(Kind::AddSkillAttack), 10, 9, {.dealt = 20}},
        {AtTarget(Kind::AddSkillAttack), 10, 11, kNothing},
        {AtTarget(Kind::ChargeAttack), 50, Id(Fortification), {.dealt = 7, .frames = 0}, {{Fortification, 15}}},
        {AtTarget(Kind::ChargeAttack), 50, Id(Fortification), kNothing, {{Fortification, 0}}},
        {AtTarget(Kind::CollectAttack),
         30,
         Id(Collect),
         {.dealt = 12, .own = {{Collect, -12}}, .frames = 0},
         {{Collect, 12}}},
        {AtTarget(Kind::ConditionExplosion), 10, Id(Poison), {.dealt = 60, .monsters = {{Poison, -6}}}},
        {AtTarget(Kind::ConditionExplosion), 10, Id(Burn), {}},
        {AtTarget(Kind::FlameThrow), 10, 5, {.dealt = 20, .own = {{Oil, -2}}, .frames = 12}, {{Oil, 2}}},
        {AtTarget(Kind::FlameThrow), 10, 5, kNothing},
        {AtTarget(Kind::TurnUseCardCount_Attack), 10, 0, {.dealt = 20}},
    });
}

// Limits show here too. Heal 70 restores only the 50 that are lost, and half of a shield of 15 is
// rounded down to 7. ConditionDefence looks at the monster, so the player's own Fear does not
// count. RemoveCondition takes Fear and all 3 Death but leaves AtkUp and Enrage.
TEST(Pieces, DefenceHealingAndConditions) {
    // With CounterDefence a ShieldUp that gives shield also strikes back, which costs a second
    // frame. A ShieldUp of 0 and a Protection of 10 do not.
    CheckCards({
        {AtSelf(Kind::ShieldUp), 10, 0, {.dealt = 6, .shield = 10, .frames = 2}, {{CounterDefence}}},
        {AtSelf(Kind::ShieldUp), 0, 0, {}, {{CounterDefence}}},
        {AtSelf(Kind::Protection), 10, 0, {.shield = 10}, {{CounterDefence}}},
        {AtSelf(Kind::Hardening), 10, 0, {.shield = 10}},
        {AtSelf(Kind::FocusDefence), 10, 0, {.shield = 30}},
        {AtSelf(Kind::MindDefence), 10, 9, {.shield = 30}},
        {AtSelf(Kind::Hunting), 10, 0, {}},
        {AtSelf(Kind::Scabbard), 10, 0, {.shield = 10, .frames = 0}},
        {AtSelf(Kind::CollectDefence), 8, Id(Collect), {.shield = 8, .own = {{Collect, -8}}}, {{Collect, 20}}},
        {AtSelf(Kind::ConditionDefence), 10, Id(Poison), {.shield = 10, .frames = 0}},
        {AtSelf(Kind::ConditionDefence), 10, Id(Fear), kNothing},
        {AtTarget(Kind::WeakPointAttack), 50, 0, {.monsterShield = -7}, {}, 15},
        {AtSelf(Kind::Heal), 70, 0, {.healed = 50}},
        {AtSelf(Kind::FirstAid), 10, 0, {.healed = 10}},
        {AtSelf(Kind::RemoveCondition), 0, 0, {.own = {{Fear, -1}, {Death, -3}}}, {{Death, 3}, {AtkUp}, {Enrage}}},
        {AtTarget(Kind::ConditionMultiply), 3, Id(Poison), {.monsters = {{Poison, 12}}}},
    });
}

TEST(Pieces, ManaAndActionPoints) {
    // Greed pays its count, while Greed_Mana ignores the 9 and pays the 3 that the card cost.
    // ManaCharge aimed at the monster changes nothing but still takes its frame.
    CheckCards({
        {AtSelf(Kind::ManaCharge), 2, 0, {.mana = 2}},
        {AtTarget(Kind::ManaCharge), 2, 0, {}},
        {AtSelf(Kind::Vitality), 5, 0, {.actionPoints = 5}},
        {AtSelf(Kind::MindCollapse), 0, 0, {.mana = -4}},
        {AtSelf(Kind::CompoundInterest), 2, 0, kNothing},
        {AtSelf(Kind::Greed), 0, 2, {.mana = 2}},
        {AtSelf(Kind::Greed_Mana), 0, 9, {.mana = 3}},
        {AtSelf(Kind::Waiting), 0, 0, kNothing},
        {AtSelf(Kind::Burden), 2, 0, {}},
    });
}

TEST(Pieces, WrappersPlayTheirInnerPieceWhenTheTestHolds) {
    // The count of the piece is the condition or number tested, and its value of 3 goes to the
    // inner piece.
    const struct {
        int piece, holds, fails;
        Outcome outcome;
    } cases[] = {
        {AtSelf(Kind::Self_CondiCheck_ManaBonus), Id(Fear), Id(Poison), {.mana = 3}},
        {AtSelf(Kind::Opponent_CondiCheck_ManaBonus), Id(Poison), Id(Fear), {.mana = 3}},
        {AtSelf(Kind::Self_CondiCheck_ActionPointBonus), Id(Fear), Id(Poison), {.actionPoints = 3}},
        {AtSelf(Kind::Opponent_CondiCheck_ActionPointBonus), Id(Poison), Id(Fear), {.actionPoints = 3}},
        {AtTarget(Kind::Self_CondiCheck_Wound), Id(Fear), Id(Poison), {.monsters = {{Wound, 3}}}},
        {AtTarget(Kind::Self_CondiCheck_Suppression), Id(Fear), Id(Poison), {.monsters = {{Suppression, 3}}}},
        {AtTarget(Kind::Self_CondiCheck_Damage), Id(Fear), Id(Poison), {.dealt = 3}},
        {AtSelf(Kind::FreeAction), 11, 12, {.actionPoints = 3}},
        {AtSelf(Kind::TurnUseCardCountCheck_AtkUp), 2, 3, {.own = {{AtkUp, 3}}}},
        {AtTarget(Kind::TurnUseCardCountCheck_Suppression), 2, 3, {.monsters = {{Suppression, 3}}}},
        {AtSelf(Kind::TurnUseCardCountCheck_ActionPointBonus), 2, 3, {.actionPoints = 3}},
    };
    // Both sides of the test are run, and a failed test must take no frames either.
    for (const auto& c : cases) CheckCards({{c.piece, 3, c.holds, c.outcome}, {c.piece, 3, c.fails, kNothing}});
    // Its result, here less 2 for Atrophy, is the poison given.
    CheckCards({{AtTarget(Kind::PoisonAttack), 7, 0, {.monsters = {{Poison, 5}}}, {{Atrophy, 2}}}});
}

TEST(Pieces, UsedByAMonster) {
    // Wound on the player raises a hit of 10 to 15.
    const Case cases[] = {
        {AtTarget(Kind::NormalAttack), 10, 0, {.healed = -10}},
        {AtAll(Kind::PierceAttack), 10, 0, {.healed = -15}, {{Wound}}},
        {AtRandom(Kind::ShieldAttack), 10, 0, {.healed = -10}},
        {AtTarget(Kind::MultiAttack), 10, 2, {.healed = -20, .frames = 13}},
        {AtAll(Kind::MultiAttack_Turn), 5, 3, {.healed = -20, .frames = 25}},
        {AtSelf(Kind::Hardening), 10, 0, {.monsterShield = 10}},
        {AtSelf(Kind::ShieldUp), 10, 0, {.monsterShield = 10}},
        {PieceId(Kind::Protection, SkillTargetType::RandomAlliance), 10, 0, {.monsterShield = 10}},
        {AtSelf(Kind::FirstAid), 10, 0, {.dealt = -10}},
        {AtSelf(Kind::Waiting), 0, 0, {}},
        {AtTarget(Kind::MindCollapse), 0, 0, {.mana = -4}},
        // These lack their card or their player.
        {AtTarget(Kind::MindBlast), 10, 9, kNothing},
        {AtTarget(Kind::ManaSword), 10, 0, kNothing},
        {AtTarget(Kind::AllOutAttack), 10, 0, kNothing},
        {AtSelf(Kind::FocusDefence), 10, 0, kNothing},
        {AtSelf(Kind::MindDefence), 10, 9, kNothing},
        {AtTarget(Kind::Greed_Mana), 0, 9, kNothing},
        {AtTarget(Kind::CompoundInterest), 2, 0, kNothing},
        {AtSelf(Kind::Practice), 1, 0, {}},
        {AtTarget(Kind::TurnUseCardCount_Attack), 10, 0, {}},
    };
    for (const Case& c : cases) Check(c, true);
}

TEST(Pieces, EveryKindEndsForEveryUserAndTargetEvenWithNobodyLeft) {
    // The hit points are high enough for both sides to outlast one cast of every kind with value
    // 1.
    TestBattle battle{{.player = {.hp = 1'000'000}, .monster = {.hp = 1'000'000}, .monsterCount = 2}};
    for (const bool isFieldEmpty : {false, true}) {
        for (int id = AtSelf(Kind::NormalAttack); id <= AtAll(Kind::TurnUseCardCountCheck_ActionPointBonus); ++id) {
            // The last digit of an id is its target and goes up to 5. AddSkill is left out because
            // its value has to name a card and its target has to be a player.
            if (id % 10 > 5 || KindOf(id) == Kind::AddSkill) continue;
            battle.Cast(battle.Player(), {id, 1, 1});
            battle.Cast(battle.Monster(), {id, 1, 1});
        }
        if (isFieldEmpty) break;
        // Empties the field between the two passes, so the second one casts the same pieces with
        // both monsters dead.
        for (const auto& monster : battle.monsterUnitManager->GetEnemy())
            monster->TakeDamage(kDirectDamage, 1'000'000, nullptr);
    }
}

}  // namespace
}  // namespace vorak
