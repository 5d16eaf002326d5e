/*
 * Checks how a skill picks its targets, how a run spaces its pieces, and what the close-up and the
 * shakes do to the scene. The target tests call GetTarget directly and watch totalRand, since
 * targets must cost the same draws on both clients. The run tests play whole cards or skills and
 * record the frames at which pieceStarted fires. The stage tests build real views from templates
 * and check that borrowed or shaken nodes return to their places.
 */
#include "engine/core/Time.h"
#include "engine/scene/Canvas.h"
#include "player/PvPManager.h"
#include "support/battle/TestBattle.h"

namespace vorak {
namespace {

using Kind = PieceKind;
using Units = std::vector<BaseUnit*>;

// Copies the result into plain pointers, so that the tests compare which units were chosen and in
// what order.
Units Targets(SkillTargetType type, BaseUnit& user) {
    const UnitList targets = SkillEffectUI::GetTarget(type, user);
    return {targets.begin(), targets.end()};
}

TEST(Targets, DrawOnlyWhenThereIsSomethingToChooseFrom) {
    using enum SkillTargetType;
    TestBattle battle{{.monsterCount = 3}};
    PlayerUnit& player = battle.Player();
    // Taken while all three live, so the list still names them after they die.
    const Units monsters{&battle.Monster(0), &battle.Monster(1), &battle.Monster(2)};
    EXPECT_EQ(Targets(All, player), monsters);
    EXPECT_EQ(Targets(RandomAlliance, player), Units{&player});
    EXPECT_EQ(Targets(All, *monsters[0]), Units{&player});
    EXPECT_EQ(Targets(RandomTarget, *monsters[0]), Units{&player});
    EXPECT_EQ(battle.totalRand, 0);

    // The draws are 0.66 and 0.14 of their range.
    EXPECT_EQ(Targets(RandomTarget, player), Units{monsters[2]});
    // The user is left out while another monster lives: the draw is between monsters 1 and 2, and
    // 0.14 of two is the first of them. Alone, the monster gets itself without a draw.
    EXPECT_EQ(Targets(RandomAlliance, *monsters[0]), Units{monsters[1]});
    monsters[1]->TakeDamage(DamageType::Normal, 100, nullptr);
    monsters[2]->TakeDamage(DamageType::Normal, 100, nullptr);
    // Monster 0 still lives, yet CurrentTarget gives nobody instead of moving on to it.
    EXPECT_EQ(Targets(CurrentTarget, player), Units{});
    EXPECT_EQ(Targets(RandomAlliance, *monsters[0]), Units{monsters[0]});
    EXPECT_EQ(battle.totalRand, 2);
    // This makes the third draw: the player's random target is drawn even from a single living
    // monster. An empty field costs none.
    EXPECT_EQ(Targets(RandomTarget, player), Units{monsters[0]});

    monsters[0]->TakeDamage(DamageType::Normal, 100, nullptr);
    EXPECT_EQ(Targets(RandomTarget, player), Units{});
    EXPECT_EQ(Targets(RandomAlliance, *monsters[0]), Units{});
    EXPECT_EQ(battle.totalRand, 3);
}

TEST(Targets, AMonstersAreaAttackHitsTheHostFirstOnBothClients) {
    const struct {
        GameMode mode;
        bool attacksFirst, isLocalFirst;
    } cases[] = {{GameMode::Survival, true, true},
                 {GameMode::Survival, false, false},
                 {GameMode::Battlefield, false, false},
                 {GameMode::Survival_AI, false, true}};
    for (const auto& c : cases) {
        TestBattle battle{{.mode = c.mode}};
        // The flag is static and outlives the battle, so each case sets it for itself. Only
        // Survival_AI puts the local player first with the flag off.
        PvPManager::isFirstAttack = c.attacksFirst;
        Units expected{&battle.Player(), &battle.Opponent()};
        // Both clients must hit the same player first, although each calls a different one its
        // own.
        if (!c.isLocalFirst) std::ranges::reverse(expected);
        EXPECT_EQ(Targets(SkillTargetType::All, battle.Monster()), expected);
    }
}

// The frames, from the run's start, at which its pieces start, and last the one at which it ends.
std::vector<int> Pacing(TestBattle& battle, Routine run) {
    std::vector<int> frames;
    const auto start = Time::Frame();
    // Declared after the vector, so the connection is destroyed before the frames its handler
    // writes to.
    const Connection watch = battle.Interpreter().pieceStarted.Connect(
        [&](const auto&) { frames.push_back(static_cast<int>(Time::Frame() - start)); });
    const int end = battle.Play(std::move(run));
    frames.push_back(end);
    return frames;
}

TEST(Runs, PaceTheirPieces) {
    TestBattle battle;
    SkillEffectUI& interpreter = battle.Interpreter();
    // A ShieldUp on oneself takes one frame, so the rest of each gap is the run's own waiting.
    constexpr int kGuard = AtSelf(Kind::ShieldUp);
    const IntGrid pieces{{kGuard, 1, 0}, {kGuard, 1, 0}, {kGuard, 1, 0}};
    const auto card = [&](CardType type) {
        return interpreter.ShowPlayerSkill(&battle.Player(), battle.AddToHand({pieces, type}));
    };

    // A monster's run waits 30 frames between pieces but not after the last, while a stage's run
    // waits there too and ends at 93. A tactic waits only after its first piece. An attack starts
    // at its animation's event on frame 15, puts 6 frames between pieces and ends with the
    // animation on frame 60.
    EXPECT_EQ(Pacing(battle, interpreter.ShowEnemySkill({.skill_value = pieces}, &battle.Monster())),
              (std::vector{0, 31, 62, 63}));
    EXPECT_EQ(Pacing(battle, interpreter.ShowStageSkill({.skill_value = pieces})), (std::vector{0, 31, 62, 93}));
    EXPECT_EQ(Pacing(battle, card(CardType::Tactic)), (std::vector{0, 31, 32, 33}));
    EXPECT_EQ(Pacing(battle, card(CardType::Attack)), (std::vector{15, 22, 29, 60}));

    // Without the event the pieces wait for the whole animation, so the first starts at 60 rather
    // than 15.
    battle.Stage().raisesEvent = false;
    EXPECT_EQ(Pacing(battle, card(CardType::Attack)), (std::vector{60, 67, 74, 81})) << "an animation without an event";
    battle.Player().currentTarget = nullptr;
    EXPECT_EQ(Pacing(battle, card(CardType::Attack)), (std::vector{0, 7, 14, 21})) << "no target, no close-up";
}

TEST(Runs, AnAttackCardsRandomPieceDrawsTwice) {
    TestBattle battle{{.monsterCount = 3}};
    // Hunting pays for the recorded target, not for whoever was hit. The first draw, 0.66 of
    // three, records the third monster, and the second, 0.14, picks the first one, which dies.
    const IntGrid pieces{{AtRandom(Kind::NormalAttack), 100, 0}, {AtSelf(Kind::Hunting), 5, 0}};
    battle.PlayCard(battle.AddToHand({pieces}));
    EXPECT_EQ(battle.totalRand, 2);
    EXPECT_FALSE(battle.Monster(0).IsLiving());
    EXPECT_EQ(battle.Player().shield, 0) << "the first draw recorded the third monster";

    // A tactic draws once, for the piece alone, which brings the total from 2 to 3.
    battle.PlayCard(battle.AddToHand({pieces, CardType::Tactic}));
    EXPECT_EQ(battle.totalRand, 3);
}

TEST(Runs, VolleysGoOnOverTheDeadAndHuntingPaysOnce) {
    // Oil is held at 0 so that hits can add to it.
    TestBattle battle{{.player = {.conditions = {{ConditionId::Oil, 0}}},
                       .monster = {.conditions = {{ConditionId::Scar}}},
                       .monsterCount = 2}};
    // The first volley kills both monsters, yet three volleys on two of them give 6 Oil. Each Scar
    // goes off at one death only, for 2 Wound apiece, and Hunting gives 5 shield, not 10.
    battle.PlayCard(battle.AddToHand({{{AtAll(Kind::MultiAttack), 100, 3}, {AtSelf(Kind::Hunting), 5, 0}}}));
    EXPECT_EQ(battle.ConditionsOf(battle.Player()),
              (std::vector<Held>{{ConditionId::Oil, 6}, {ConditionId::Wound, 4}}));
    EXPECT_EQ(battle.Player().shield, 5);
    EXPECT_FALSE(battle.Player().currentTarget);
}

// Uses real components for the monster and the stage. The tests look nodes up by these names and
// paths, so a renamed node has to be renamed there as well.
BattleSetup WithRealViews() {
    return {.monsterCount = 2,
            .monsterTemplate = R"(
                <Node component="MonsterFigure UnitShadow SilentMonsterPanel MonsterUnit" alpha="1">
                  <Image name="Shadow"/>
                  <Node name="SpriteAnimation" component="ShakeObject">
                    <SkeletonView name="Outline" rig="monster"/>
                    <SkeletonView name="Sprite" rig="monster"><Node name="HitPoint"/></SkeletonView>
                  </Node>
                  <Node name="ConditionPoint"/>
                </Node>)",
            .stageTemplate = R"(
                <Node component="SkillStageView SkillEffectUI">
                  <Node name="AreaAttackPos"/>
                  <Image name="HitPlayer"/>
                  <Node name="PlayerAttackUI">
                    <SkeletonView name="CharacterAnim" rig="melee" x="-150"/>
                    <Node name="EnemyHitPos" x="150"/>
                  </Node>
                </Node>)"};
}

TEST(Stage, TheCloseUpBorrowsTheTargetAndPutsItBack) {
    TestBattle battle{WithRealViews()};
    Node* target = battle.Monster(1).GetNode();
    const Node* slot = target->Parent();
    std::vector<bool> toggles;
    const Connection toggled = battle.closeUpToggled.Connect([&](bool isOpen) { toggles.push_back(isOpen); });
    // Runs in the middle of the card, the only time the target hangs under the close-up. It stays
    // connected for the second card too.
    const Connection started = battle.Interpreter().pieceStarted.Connect([&](const auto&) {
        EXPECT_EQ(target->Parent(), battle.Shown("PlayerAttackUI/EnemyHitPos"));
        EXPECT_EQ(target->LocalPosition(), Vec2{});
    });
    battle.PlayCard(battle.Player().li_Hand.front());
    battle.Run(1);
    EXPECT_EQ(battle.Monster(1).hp, 90);
    EXPECT_EQ(battle.Monster(1).GetState(), MonsterUnit::State::Idle);
    EXPECT_EQ(target->Parent(), slot);
    EXPECT_FALSE(battle.Shown("PlayerAttackUI"));
    // Checked before the next card, which opens the close-up again.
    EXPECT_EQ(toggles, (std::vector{true, false}));

    // The first card left 90 hit points, so this one kills, and the node must end up inactive
    // after its return.
    battle.PlayCard(battle.AddToHand({{{AtTarget(Kind::NormalAttack), 90, 0}}}));
    battle.Run(1.1f);
    EXPECT_FALSE(target->IsActive());
}

TEST(Stage, OverlappingAndInterruptedShakesLeaveNothingDisplaced) {
    TestBattle battle{WithRealViews()};
    const Node* camera = Node::Create("Camera")->Add<Camera>()->GetNode();
    const Node* picture = battle.Monster().GetNode()->Require("SpriteAnimation");
    battle.HitMonster(1);
    // The casts follow each other closely, so a shake starts while the last one still has the
    // camera displaced. Taking that position as the place to return to would leave an offset
    // behind.
    for (int hit = 0; hit < 3; ++hit) battle.Cast(battle.Monster(), {AtTarget(Kind::NormalAttack), 1, 0});
    EXPECT_NE(camera->LocalPosition(), Vec2{});
    EXPECT_TRUE(battle.Shown("HitPlayer"));
    // Cuts into the shake that HitMonster began on the picture.
    battle.Monster().AttackAnimation();

    battle.Run(1);
    EXPECT_EQ(camera->LocalPosition(), Vec2{});
    EXPECT_EQ(picture->LocalPosition(), Vec2{});
    EXPECT_FALSE(battle.Shown("HitPlayer"));
}

}  // namespace
}  // namespace vorak
