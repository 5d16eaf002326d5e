/*
 * Checks how rewards are shown once they are already booked: card by card in the reward box, or on
 * the lobby's counters after a battle. The tests fill static fields such as gold_before,
 * exp_before and li_DungeonClearReward with the state before the gain, then open the box or load
 * the lobby, which counts from there to what the player holds now. These fields must be set before
 * the box or scene opens. The last test leaves the lobby's flow aside and checks the states of a
 * single node of a reward track.
 */
#include "engine/core/Time.h"
#include "player/DungeonManager.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/SeasonManager.h"
#include "support/app/Game.h"
#include "ui/SceneLoadManager.h"
#include "ui/rewards/PopupRewardBox.h"
#include "ui/rewards/RewardContent_Arrow.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRowan = 200001;
constexpr int kAurelia = 200017;
constexpr int kVesperProfile = 300011;
constexpr int kGoldenBox = 3;

void RevealNext(Game& game, const std::string& screenshot) {
    game.Tap("PopupRewardBox/touchButton");
    // Long enough for the card to be fully revealed, since the caller reads its labels right
    // afterwards.
    game.Run(3.2f);
    game.Screenshot(screenshot);
}

// As if a battle had just paid them.
void ReturnFromBattleWith(Game& game, const std::vector<RewardData>& rewards, int goldBefore) {
    // Both fields go in before the scene is loaded, because the lobby picks them up on arrival.
    // The gold held is not touched: the caller seeds the amount after the battle, and goldBefore
    // is where the counter starts.
    DungeonManager::li_DungeonClearReward = rewards;
    GoodsManager::gold_before = goldBefore;
    SceneLoadManager::Instance().LoadScene(SceneType::Lobby);
    game.WaitForScene(SceneType::Lobby);
}

TEST(RewardBox, RevealsOneCardToATapAndThenSumsUp) {
    Game game;
    game.EnterLobbyAs({.gold = 900},
                      [](server::Account& account) { account.characters[kAurelia] = {.level = 7, .exp = 50}; });
    // The seeded 50 exp then count as gained just now, matching the 50 in the reward.
    PlayerManager::FindCharacter(kAurelia)->exp_before = 0;
    PlayerManager::li_NewCharacter = {kAurelia};
    GoodsManager::gold_before = 100;
    int closings = 0;
    // For a character or a profile, the fourth value is the gold paid in place of what could not
    // be kept: 200 for the hero and 300 for the profile.
    PopupRewardBox::Instance().Show(kGoldenBox,
                                    {{RewardType::Goods, Goods::Gold, 300},
                                     {RewardType::Character, kAurelia, 50, 200, 2},
                                     {RewardType::Profile, kVesperProfile, 1, 300, 1},
                                     {RewardType::Character, kRowan, 4},
                                     {RewardType::Goods, Goods::RuneWater, 5},
                                     {RewardType::Goods, Goods::Stamina, 20}},
                                    [&closings] { ++closings; });
    // This tap brings the box to its closed, waiting state and reveals no card yet.
    game.TapAt({});
    game.Run(1);
    EXPECT_EQ(PopupRewardBox::Instance().state, PopupRewardBox::BoxState::Close_Idle);
    EXPECT_FALSE(game.Shown("skipButton"));
    game.Screenshot("box-closed");

    RevealNext(game, "box-goods");
    // The card shows the total after the gain: 100 from before plus the 300 in the reward.
    EXPECT_EQ(game.TextOf("tx_GoodsValue"), "x400");
    // Six rewards less the one just revealed.
    EXPECT_EQ(game.TextOf("tx_RemainCount"), "5");
    RevealNext(game, "box-character");
    EXPECT_TRUE(game.Shown("go_UpgradePossible"));
    EXPECT_EQ(game.TextOf("tx_OverGetGold"), "200");
    RevealNext(game, "box-profile");

    game.Tap("PopupRewardBox/touchButton");
    // Follows the tap before it without a pause, while a card is still being revealed, and so
    // doubles the speed of time. Skipping has to restore it, because the scale is shared by the
    // whole game.
    game.Tap("PopupRewardBox/touchButton");
    EXPECT_EQ(Time::scale, 2);
    game.Tap("skipButton");
    EXPECT_EQ(Time::scale, 1);
    // The callback runs when the box is skipped, while the summary is yet to be closed.
    EXPECT_EQ(closings, 1);

    // The back key must not dismiss the summary; the tap further down does.
    game.PressKey(Key::Back);
    game.Run(1);
    ASSERT_THAT(Game::OpenPopups(), ElementsAre("PopupRewardBoxResult"));
    game.Screenshot("box-summary");
    EXPECT_EQ(game.Shown("rt_Scroll")->Size().y, 515);
    // The gold from both cards added up, 200 for the hero and 300 for the profile.
    EXPECT_THAT(game.TextOf("tx_OverGold"), testing::EndsWith("x500"));
    game.TapAt({});
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    EXPECT_THAT(PlayerManager::li_NewCharacter, IsEmpty());
}

TEST(RewardBox, TheRisingGainLeavesTheFiguresItAddsToReadable) {
    Game game;
    game.EnterLobbyAs({}, [](server::Account& account) { account.characters[kRowan] = {.level = 1, .exp = 1}; });
    PlayerManager::FindCharacter(kRowan)->exp_before = 0;
    GoodsManager::gold_before = 100;
    PopupRewardBox::Instance().Show(kGoldenBox,
                                    {{RewardType::Goods, Goods::Gold, 300}, {RewardType::Character, kRowan, 1}}, {});
    game.TapAt({});
    game.Run(1);
    // Listed in the order of the rewards above, because each round reveals the next card. The
    // labels are those that the rising text could cover on that card.
    const struct {
        std::vector<const char*> labels;
    } reveals[] = {{{"tx_GoodsValue", "tx_GoodsName"}}, {{"sl_Exp"}}};
    for (const auto& reveal : reveals) {
        game.Tap("PopupRewardBox/touchButton");
        game.WaitFor("UpText/tx_Main");
        // From its start to its end, as it rises and fades.
        for (int frame = 0; const Node* gain = game.Shown("UpText/tx_Main"); game.Step(), ++frame) {
            // One picture on the way up, taken while the text is still on screen.
            if (frame == 20) game.Screenshot(std::string("box-gain-") + reveal.labels.front());
            for (const char* label : reveal.labels)
                EXPECT_TRUE(gain->CanvasRect().Intersection(game.Shown(label)->CanvasRect()).IsEmpty()) << label;
        }
    }
}

TEST(RewardBox, ABattlesGoldReachesItsCounterWithOrWithoutABox) {
    Game game;
    game.EnterLobbyAs({.gold = 3000});
    const RewardData gold{RewardType::Goods, Goods::Gold, 2000};
    // The account already holds 3,000, so the counter has to start at the 1,000 from before and
    // climb by the 2,000 won. Gold alone opens no box.
    ReturnFromBattleWith(game, {gold}, 1000);
    EXPECT_EQ(game.TextOf("TopBar/Gold/Label"), "1,000");
    EXPECT_TRUE(game.RunUntil([&] { return game.TextOf("TopBar/Gold/Label") == "3,000"; }, 5));
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());

    // A character among the rewards brings up the box. Once that is settled, the counter must have
    // arrived as well and the list must be empty, ready for the next battle.
    ReturnFromBattleWith(game, {gold, {RewardType::Character, kRowan, 3}}, 1000);
    game.WaitFor("PopupRewardBox");
    game.SettleLobby();
    EXPECT_EQ(game.TextOf("TopBar/Gold/Label"), "3,000");
    EXPECT_THAT(DungeonManager::li_DungeonClearReward, IsEmpty());
}

TEST(RewardBox, AnArrivalCutShortByABannerStillShowsTheGoldHeld) {
    Game game;
    game.EnterLobbyAs({.gold = 3000},
                      [](server::Account& account) { account.registeredAt = ServerProcess::kStartTime - 2 * 86400; });
    ReturnFromBattleWith(game, {{RewardType::Goods, Goods::Gold, 2000}}, 1000);
    EXPECT_EQ(game.TextOf("TopBar/Gold/Label"), "1,000");
    game.Tap("PopupNoticeBanner/bannerImage");
    // Two frames are far too few for the counter to climb, so 3,000 here means that it jumped to
    // the gold held when the banner was tapped.
    game.Step(2);
    EXPECT_EQ(game.TextOf("TopBar/Gold/Label"), "3,000");
}

TEST(RewardBox, ABattlesSeasonPointsFillTheGaugePastATier) {
    Game game;
    game.EnterLobbyAs({});
    SeasonData& season = SeasonManager::seasonData;
    // The tier on screen is the step plus one, so this goes from tier 1 to tier 2. CalcGetPoint
    // works out the points between the two states and therefore needs the four fields set first.
    season.step_before = 0;
    season.point_before = 1;
    season.step = 1;
    season.point = 2;
    ReturnFromBattleWith(game, {{RewardType::Goods, Goods::Point, season.CalcGetPoint()}}, 0);
    EXPECT_EQ(game.TextOf("MainUI/tx_Tier"), "1");
    // The argument picks the state: true for the goal of the tier before the battle, false for the
    // one reached.
    EXPECT_EQ(game.TextOf("sl_SeasonProgress"), fmt::format("1 / {}", season.GetCurrentNextPoint(true)));

    game.Run(6);
    EXPECT_EQ(game.TextOf("MainUI/tx_Tier"), "2");
    EXPECT_EQ(game.TextOf("sl_SeasonProgress"), fmt::format("2 / {}", season.GetCurrentNextPoint(false)));
}

TEST(RewardBox, ACaveResultOpensItsPopupInPlaceOfAnyOtherNews) {
    using enum DungeonManager::CaveRewardCheck;
    Game game;
    game.EnterLobbyAs({.level = 20, .gold = 3000},
                      [](server::Account& account) { account.registeredAt = ServerProcess::kStartTime - 2 * 86400; });
    // The account is old enough for the notice banner and the battle has paid gold, yet the cave's
    // popup must stand alone and the counter must already show the full sum. The state goes back
    // to None, so one result opens its popup once.
    for (const auto& [state, popup] : {std::pair{OpenCave, "PopupCave"}, {OpenPost, "PopupPostBox"}}) {
        DungeonManager::isCaveClearState = state;
        ReturnFromBattleWith(game, {{RewardType::Goods, Goods::Gold, 2000}}, 1000);
        game.WaitFor(popup);
        game.Run(1);
        EXPECT_THAT(Game::OpenPopups(), ElementsAre(popup));
        EXPECT_EQ(DungeonManager::isCaveClearState, None);
        EXPECT_EQ(game.TextOf("TopBar/Gold/Label"), "3,000");
    }
}

TEST(RewardBox, ATracksNodeIsClaimableOnlyWhenReachedAndNextInLine) {
    using enum RewardContent_Arrow::State;
    Game game;
    game.EnterLobbyAs({});
    const struct {
        int value, step;
        RewardContent_Arrow::State state;
    } cases[] = {{9, 2, Lock}, {10, 1, Rewarded}, {10, 2, CurrentReward}, {10, 3, Open}};
    float x = -210;
    for (const auto& c : cases) {
        auto* node = Templates::Instantiate<RewardContent_Arrow>("UI/RewardContent_Arrow", game.Shown("MainUI"));
        // Sets the nodes side by side for the picture, at x = -210, -70, 70 and 210.
        node->GetNode()->SetAnchoredPosition({std::exchange(x, x + 140), 300});
        node->SetData(kGoldenBox, {});
        node->SetState(10, c.value, c.step, 2);
        EXPECT_EQ(node->state, c.state);
        EXPECT_EQ(node->GetNode()->Require("go_Get")->IsActive(), c.state == CurrentReward);
    }
    game.Step();
    game.Screenshot("track-nodes");
}

}  // namespace
}  // namespace vorak
