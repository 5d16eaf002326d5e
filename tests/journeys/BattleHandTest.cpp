// The hand bar's rules, played with real drags. Cards are changed in place, so that no test depends on the balance.
#include <gtest/gtest.h>

#include "battle/flow/hand/SkillContent_Hand.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/scene/Canvas.h"
#include "foundation/BuildSetting.h"
#include "support/app/BattleScene.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

// Each test gets its own fixture and so its own battle. Begin has to run before the other helpers,
// which read the hand or the monsters of the battle it enters.
class BattleHand : public testing::Test {
protected:
    // A test may call this again to enter another battle, as the debug panel test does once it has
    // switched the debug flag.
    void Begin(BattleSetup setup = {}) {
        game.Enter(setup);
        game.bot.AwaitCardPhase();
        // The assignment inside the call runs first, so the base value is already 9999 when SetHP
        // receives it. Cards played along the way are then unlikely to end the battle early.
        for (MonsterUnit* monster : Monsters()) monster->SetHP(monster->baseStat.hp = 9999);
    }

    // Turns a card already in the hand into the one a test needs and returns it, so that the test
    // can later find the same object in the hand, the grave or the exile pile. The index must
    // exist, since at() throws otherwise. Properties the card had are dropped, even when none are
    // passed.
    SkillPtr Rewrite(std::size_t index, int cost, std::vector<SkillSubValueType> properties = {}) {
        const SkillPtr card = game.Player().li_Hand.at(index);
        // The card and its table data each keep a cost, and both are set so that they agree.
        card->cost = card->tableData.cost = cost;
        card->subValue.clear();
        for (const auto property : properties) card->subValue.push_back(static_cast<int>(property));
        game.Hand().RefreshContent();
        return card;
    }

    // Looks for this very card. Another copy with the same id would not count.
    bool Holds(const SkillPtr& card) { return std::ranges::count(game.Player().li_Hand, card) > 0; }
    MonsterList Monsters() { return game.Manager().monsterUnitManager->GetEnemy(); }

    void ExpectViewsMirrorTheHand() {
        const auto& views = game.Hand().li_Content;
        // The assertion leaves the helper on a mismatch, so the loop does not index past the end
        // of the shorter list.
        ASSERT_EQ(views.size(), game.Player().li_Hand.size());
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(views[i]->data, game.Player().li_Hand[i]);
            // Slots lie 220 apart with index 1 in the middle: cards 0, 1 and 2 stand at -220, 0
            // and 220. A hand of two keeps the first two places and is not centred anew.
            EXPECT_NEAR(views[i]->GetNode()->LocalPosition().x, 220.f * (static_cast<float>(i) - 1), 0.01f);
            EXPECT_NEAR(views[i]->GetNode()->LocalPosition().y, SkillSelectUI::fUpPos, 0.01f);
        }
    }

    // A waiting card is shaded and never outlined as playable. The card being played fades out unshaded.
    void ExpectWaiting(bool isWaiting, const SkillPtr& playing = nullptr) {
        // Without a view the loop would check nothing and the helper would pass.
        ASSERT_FALSE(game.Hand().li_Content.empty());
        for (SkillContent_Hand* view : game.Hand().li_Content) {
            if (view->data == playing) continue;
            EXPECT_EQ(view->IsWaiting(), isWaiting);
            const Color tint = view->GetNode()->Find("Face")->As<FadeGroup>()->tint;
            // It darkens over a few frames and is bright again once the hand takes cards.
            EXPECT_EQ(tint.r < 1, isWaiting) << "the face is darkened while the hand waits";
            if (isWaiting) EXPECT_FALSE(view->GetNode()->Find("Face/selectEffect")->IsActive());
        }
    }

    BattleScene game;
};

TEST_F(BattleHand, OnlyACardReleasedHighEnoughIsPlayed) {
    Begin();
    const SkillPtr card = Rewrite(1, 0);
    const int points = game.Player().actingPoint;

    // It follows at half speed, so 198 lifts it by 99.
    Vec2 finger = game.bot.HoldCard(1, 198);
    game.Run(2);
    game.Release(finger);
    EXPECT_TRUE(game.Hand().AcceptsCards());

    // At half speed 240 lifts the card by 120, which arms it. Going back down by 120 leaves a lift
    // of 60, so the release returns the card although it was armed a moment before.
    finger = game.bot.HoldCard(1, 240);
    EXPECT_TRUE(game.Hand().li_Content[1]->isUseArea);
    Input::QueuePointerMove(finger - Vec2{0, 120});
    game.Step(2);
    game.Release(finger - Vec2{0, 120});
    EXPECT_TRUE(game.Hand().AcceptsCards());
    ExpectViewsMirrorTheHand();

    // 204 lifts the card by 102. Together with the 99 above, this pins the height that plays a
    // card to the narrow span between them.
    game.Release(game.bot.HoldCard(1, 204));
    // No second card can be picked up while the first plays, and the hand shows that it waits.
    game.Release(game.bot.HoldCard(0, 260));
    game.Run(0.1f);
    ExpectWaiting(true, card);
    game.bot.AwaitCardPhase();
    game.Run(0.2f);
    ExpectWaiting(false);
    // Exactly one used card shows that the drag of card 0 had no effect.
    EXPECT_THAT(game.Player().li_UsedSkill, testing::ElementsAre(card));
    // The card costs no mana, yet playing it takes one acting point.
    EXPECT_EQ(game.Player().actingPoint, points - 1);
    ExpectViewsMirrorTheHand();

    game.bot.Skip();
    game.Run(0.1f);
    ExpectWaiting(true);
    game.Screenshot("battle_skip_wait");
    game.bot.AwaitCardPhase();
    game.Run(0.2f);
    ExpectWaiting(false);
}

TEST_F(BattleHand, ARefusedCardSaysWhyAndCostsNothing) {
    const struct {
        int cost;
        std::vector<SkillSubValueType> properties;
        const char* warning;
    } cases[] = {
        {1, {}, "LACK_MANA"},
        {0, {SkillSubValueType::Seal}, "SKILL_SEAL_WARNING"},
    };
    Begin();
    // With no mana left, a cost of 1 is already too much. The sealed card costs 0, so its refusal
    // can only come from the seal.
    game.Player().UseMana(game.Player().mana);
    const int points = game.Player().actingPoint;
    for (const auto& c : cases) {
        const SkillPtr card = Rewrite(0, c.cost, c.properties);
        game.bot.PlayCard(0);
        EXPECT_EQ(game.TextOf("PopupSkillWarning/tx_Desc"), LanguageCsv::GetString(c.warning));
        EXPECT_FALSE(game.Shown("Hand/LockSkill"));
        EXPECT_TRUE(Holds(card));
        EXPECT_EQ(game.Player().actingPoint, points);
        ExpectViewsMirrorTheHand();
    }
    game.Run(0.3f);
    game.Screenshot("battle_refused");
    // Nothing is tapped here: the warning has to go away by itself.
    game.WaitUntilGone("PopupSkillWarning", 2);

    // A card with this cost can be played even with the mana at zero. Rewrite also clears the seal
    // that the last case put on the card in this slot.
    const SkillPtr anyMana = Rewrite(0, SkillData::kXCost);
    game.bot.PlayCard(0);
    game.bot.AwaitCardPhase();
    EXPECT_FALSE(Holds(anyMana));
}

TEST_F(BattleHand, TheTurnEndsOnlyByItsButtonAndEvaporatingCardsGo) {
    Begin();
    while (game.Player().actingPoint > 0) {
        game.bot.AwaitCardPhase();
        EXPECT_FALSE(game.Shown("TurnEnd"));
        // Taken before the skip, because the hand changes afterwards and its front is then another
        // card.
        const SkillPtr first = game.Player().li_Hand.front();
        game.bot.Skip();
        game.Run(1.5f);
        EXPECT_THAT(game.Player().li_Grave, testing::Contains(first));
    }
    // With no acting points left, a long idle wait must not end the turn.
    game.Run(20);
    ASSERT_TRUE(game.Manager().isMyTurn());

    const SkillList gone{Rewrite(0, 0, {SkillSubValueType::Evaporation}),
                         Rewrite(1, 0, {SkillSubValueType::Evaporation})};
    // The third card has its properties cleared, so it cannot evaporate. Once the two before it
    // are gone it has to be at the front of the hand.
    const SkillPtr kept = Rewrite(2, 0);
    game.Tap("TurnEnd");
    ASSERT_TRUE(game.RunUntil([&] { return !game.Manager().isMyTurn(); }));
    game.Run(0.3f);
    EXPECT_THAT(game.Player().li_Exile, testing::UnorderedElementsAreArray(gone));
    EXPECT_EQ(game.Player().li_Hand.front(), kept);
    ExpectViewsMirrorTheHand();
}

TEST_F(BattleHand, ATapAimsUnlessAnotherMonsterTaunts) {
    Begin({.stage = 1, .waves = {12}});
    const MonsterList monsters = Monsters();
    ASSERT_EQ(game.Player().currentTarget.Get(), monsters.back().Get());
    // With a single monster, front and back would be the same and the checks below would prove
    // nothing.
    ASSERT_GE(monsters.size(), 2u);

    game.bot.Aim(monsters.front());
    EXPECT_EQ(game.Player().currentTarget.Get(), monsters.front().Get());
    // The taunting monster is the one already aimed at, so a refused tap on the other must leave
    // the target where it is.
    monsters.front()->AddConditon(std::make_shared<ConditionData>(ConditionId::Provocation, 1));
    game.bot.Aim(monsters.back());
    EXPECT_EQ(game.Player().currentTarget.Get(), monsters.front().Get());
    EXPECT_EQ(game.TextOf("UpText_BG"), LanguageCsv::GetString("WARNING_TAUNT"));
    game.Run(0.3f);
    game.Screenshot("battle_taunt_notice");
}

TEST_F(BattleHand, TheDebugPanelShowsOnlyInDebugMode) {
    Begin();
    EXPECT_FALSE(game.Shown("CheatTool"));

    // The flag is raised between two battles: the panel has to be absent in the first and usable
    // in the second.
    BuildSetting::isUseDebugMode = true;
    Begin();
    const int mana = game.Player().mana;
    game.Tap("CheatTool/AddMana");
    EXPECT_EQ(game.Player().mana, mana + 1);
    game.Tap("CheatTool/Apply");
    game.Tap("CheatTool/Test");
    game.Run(3);
    EXPECT_TRUE(game.Player().HasCondition(ConditionId::Wound));
    ExpectViewsMirrorTheHand();
    game.Screenshot("battle_debug");

    game.Tap("TurnSkip/Main");
    game.bot.isPassive = true;
    game.bot.PlayUntil([&] { return game.Manager().turn == 3; });
    EXPECT_EQ(game.Player().hp, game.Player().GetMaxHp());
    game.bot.AwaitCardPhase();
    // Begin gave the monsters 9999 HP, so the end of the battle here is the button's doing and not
    // that of earlier damage.
    game.Tap("CheatTool/AllKill");
    EXPECT_TRUE(game.RunUntil([&] { return game.Manager().currentState == IngameState::EndGame; }));
}

}  // namespace
}  // namespace vorak
