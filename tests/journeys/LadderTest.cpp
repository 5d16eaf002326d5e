// The lobbies of survival and of the battlefield, and their rewards.
#include <string_view>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "modes/pvp/PopupSurvival.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "support/app/Duelist.h"
#include "tables/GlobalCsv.h"
#include "tables/pvp/PvPRankCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

// Taps a reward box and the button of its list of contents, and opens what comes.
void Claim(Game& game, const std::string& box, const std::string& lobby) {
    // The reward's popups must end at the given lobby popup, which has to be open already, as the
    // loop looks at the topmost one.
    game.Tap(box);
    game.Tap("PopupProductInfo/Yes");
    game.Run(0.5f);
    // At most 60 taps of half a second each, about 30 seconds of game time. Running out is not a
    // failure here; the caller notices it in its own checks.
    for (int taps = 0; Game::OpenPopups().back() != lobby && taps < 60; ++taps) {
        // The list of box contents is closed with the back key, and whatever else comes is tapped
        // away.
        game.Shown("PopupRewardBoxResult") ? game.PressKey(Key::Back) : game.TapAt({});
        game.Run(0.5f);
    }
}

TEST(Ladder, TheTrophyRoadPaysInOrderAndOnlyWhatWasReached) {
    Game game;
    // The best count of 160 lies above the present 100. Rewards follow the best, so losing
    // trophies takes no claim away.
    game.EnterLobbyAs({.stagesCleared = 8, .trophies = 100},
                      [](server::Account& account) { account.survival.topTrophies = 160; });
    OpenSurvival(game);
    game.Run(0.5f);
    game.Screenshot("survival");
    // Despite its name this is the step to claim next. It therefore stays put after a refusal and
    // goes up by two after two claims.
    const int first = PlayerManager::playerSurvivalData.lastReward;
    // Steps count from 1 and the cells of the list from 0, so step 3 is found in cell 2.
    const auto box = [](int id) { return fmt::format("PopupSurvival/SurvivalRankContent[{}]/Reward", id - 1); };

    for (const int tooFar : {first + 1, first + 5}) Claim(game, box(tooFar), "PopupSurvival");
    EXPECT_EQ(PlayerManager::playerSurvivalData.lastReward, first);
    Claim(game, box(first), "PopupSurvival");
    Claim(game, box(first + 1), "PopupSurvival");
    EXPECT_EQ(PlayerManager::playerSurvivalData.lastReward, first + 2);
    game.Screenshot("survival-claimed");
}

// Every node of that name below `node`, shown or not.
void CollectNamed(Node* node, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : node->Children()) {
        if (child->Name() == name) found.push_back(child);
        // Goes on below a match too, so a second glow nested anywhere would be counted.
        CollectNamed(child, name, found);
    }
}

// The road has one claim glow. It lies on the ground of the box of step `id`, under its picture, in its middle and at
// its size, or nowhere when `id` is 0.
void ExpectGlowOn(Game& game, int id) {
    std::vector<Node*> glows;
    // Collected by name because Shown does not serve for a hidden glow. Exactly one must exist,
    // which proves that it is moved from box to box and not copied.
    CollectNamed(game.Shown("PopupSurvival"), "go_CurrentGetEffect", glows);
    ASSERT_EQ(glows.size(), 1);
    Node* glow = glows.front();
    if (id == 0) {
        EXPECT_FALSE(glow->IsActiveInHierarchy()) << glow->Path();
        return;
    }

    const std::string cell = fmt::format("PopupSurvival/SurvivalRankContent[{}]", id - 1);
    Node* ground = game.Shown(cell + "/Reward/sp_RewardBG");
    ASSERT_TRUE(glow->IsActiveInHierarchy()) << id;
    ASSERT_EQ(glow->Parent(), ground) << glow->Path();
    EXPECT_EQ(glow->SiblingIndex(), 0);
    EXPECT_EQ(glow->LocalPosition(), (Vec2{}));
    EXPECT_EQ(glow->Scale(), (Vec2{1, 1}));
    // Dividing by the scale of the cell leaves only the glow's size relative to its step, whatever
    // the size of the canvas: 1 on a big box and 0.8 on a small one.
    const float scale = glow->ToCanvas().xAxis.Length() / game.Shown(cell)->ToCanvas().xAxis.Length();
    EXPECT_FLOAT_EQ(scale, PvPRankCsv::data.at(id).isBig ? 1 : 0.8f) << id;
    EXPECT_LT((glow->ToCanvas().origin - ground->CanvasRect().Center()).Length(), 0.01f);
    // The rays fade out at their size's circle, which the top and bottom of the road do not cut.
    const float reach = glow->ToCanvas().xAxis.Length() * glow->Size().x / 2;
    // Only the vertical edges are compared, since the road scrolls sideways.
    const Rect road = game.Shown("PopupSurvival/sc_Rect")->CanvasRect();
    EXPECT_LE(glow->ToCanvas().origin.y + reach, road.max.y) << id;
    EXPECT_GE(glow->ToCanvas().origin.y - reach, road.min.y) << id;
}

TEST(Ladder, OneGlowFollowsTheBoxToClaimNext) {
    Game game;
    game.EnterLobbyAs({.stagesCleared = 8, .trophies = 100},
                      [](server::Account& account) { account.survival.topTrophies = 160; });
    OpenSurvival(game);
    // Steps 2 and 3 have small boxes, 4 a big one; the best count reaches 4 and not 5.
    ASSERT_EQ(PlayerManager::playerSurvivalData.lastReward, 2);
    // The glow is checked before each claim. The last claim moves the record to step 5, which 160
    // trophies do not reach, so afterwards the glow must be nowhere.
    for (const int id : {2, 3, 4}) {
        ExpectGlowOn(game, id);
        if (id == 4) {
            // Once the gold of step 3 has landed.
            game.Run(2);
            game.Screenshot("survival-big-box-glows");
        }
        Claim(game, fmt::format("PopupSurvival/SurvivalRankContent[{}]/Reward", id - 1), "PopupSurvival");
        ASSERT_EQ(PlayerManager::playerSurvivalData.lastReward, id + 1);
    }
    ExpectGlowOn(game, 0);
}

// With 100 trophies and the best at 160 the player stands in step 3 and the first reward to claim is step 2's; step 3
// pays gold alone and step 1 has no box.
void EnterTheRoad(Game& game, int topTrophies = 160) {
    // Present and best count are seeded apart, so that a test can also let them meet.
    game.EnterLobbyAs({.stagesCleared = 8, .trophies = 100},
                      [topTrophies](server::Account& account) { account.survival.topTrophies = topTrophies; });
    OpenSurvival(game);
    game.Run(0.5f);
}

TEST(Ladder, TheRoadScrollsToTheStepToClaimAfterAClaim) {
    Game game;
    EnterTheRoad(game);
    const auto* road = game.Shown("PopupSurvival/sc_Rect")->As<ScrollView>();
    // The scroll position runs from 0 at the first cell to 1 at the last, hence the division by
    // one less than the number of steps. On a road of 11 steps, index 2 would lie at 0.2.
    const auto at = [](int index) {
        return static_cast<float>(index) / static_cast<float>(PvPRankCsv::data.size() - 1);
    };
    // On opening, the road shows the step the player stands in, step 3 at index 2, and not step 2,
    // whose reward is due.
    EXPECT_FLOAT_EQ(road->NormalizedPosition().x, at(2));
    Claim(game, "PopupSurvival/SurvivalRankContent[1]/Reward", "PopupSurvival");
    Claim(game, "PopupSurvival/SurvivalRankContent[2]/Reward", "PopupSurvival");
    ASSERT_EQ(PlayerManager::playerSurvivalData.lastReward, 4);
    // The claims of steps 2 and 3 leave step 4 as the next, at index 3.
    EXPECT_FLOAT_EQ(road->NormalizedPosition().x, at(3));

    // A step without a box that the record names as the next is where the road goes too.
    PlayerManager::playerSurvivalData.lastReward = 1;
    // The record is changed in the game alone, so the popup has to be told, and the steps after it
    // give the road time to move.
    PopupSurvival::Instance().Refresh(true);
    game.Step(2);
    EXPECT_FLOAT_EQ(road->NormalizedPosition().x, at(0));
}

TEST(Ladder, ATrophyRewardRisesFromTheMiddleOfItsBox) {
    Game game;
    EnterTheRoad(game);
    // Step 2 has to be claimed first, as rewards are paid in order. Step 3 then pays gold alone,
    // so no reward box comes between the tap and the flying gold.
    Claim(game, "PopupSurvival/SurvivalRankContent[1]/Reward", "PopupSurvival");
    const std::string box = "PopupSurvival/SurvivalRankContent[2]/Reward";
    game.Tap(box);
    // Measured before the claim, because the claim scrolls the road and takes the box with it.
    const Vec2 middle = game.Shown(box)->Require("sp_Block")->CanvasRect().Center();
    game.Tap("PopupProductInfo/Yes");
    const Node* gold = game.WaitFor("UpText");
    // The small tolerance allows for the text having begun to rise when it is found.
    EXPECT_LT((gold->ToCanvas().origin - middle).Length(), 5) << gold->ToCanvas().origin.y << " against " << middle.y;
}

TEST(Ladder, TheBestCountLiesOverTheCurrentOneWhereTheyMeet) {
    Game game;
    // With present and best both at 100, the two markers fall on the same spot.
    EnterTheRoad(game, 100);
    const Node* best = game.Shown("PopupSurvival/tr_TopTrophy");
    const Node* current = game.Shown("PopupSurvival/tr_CurrentTrophy");
    EXPECT_LT((best->ToCanvas().origin - current->ToCanvas().origin).Length(), 0.01f);
    // The last child is drawn last, so it covers its siblings.
    EXPECT_EQ(best->SiblingIndex() + 1, std::ssize(best->Parent()->Children()));
}

TEST(Ladder, AMatchNeedsACurrentMonsterAndATicket) {
    Game game;
    game.EnterLobbyAs({.stagesCleared = 8, .rubies = 500, .tickets = 0});
    OpenSurvival(game);
    // A refresh time of 0 makes the monster set out of date. The first tap on the match button
    // must therefore end in the rotation message, before tickets are looked at.
    PvPManager::pvpMonsterRefreshTime = 0;
    game.Tap("PopupSurvival/Match");
    game.WaitFor("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("PVP_MONSTER_ROTATION"));
    game.Tap("PopupCheck/Close");

    // The second tap gets past the monster set and meets the empty ticket count, which brings up
    // the refill.
    game.Tap("PopupSurvival/Match");
    game.Tap("PopupRefill/Ruby");
    game.WaitUntilGone("PopupSurvival/go_TicketBuy");
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 500 - GlobalCsv::GetInt("TICKET_RECOVER_FEE"));
}

TEST(Ladder, TheDaysWinsAndPointsAreCashedIn) {
    Installation installation;
    // The installation outlives both games, so the second one finds the account as the first left
    // it.
    const SeededPlayer player{.stagesCleared = 8, .rubies = 500, .trophies = 100};
    // The server begins the account's day at its first login.
    ChildRun firstLogin([&] {
        Game game(installation);
        const int srl = game.SaveLoginOf(player);
        // The account is edited after the login has come through. Wins and points written earlier
        // would be lost when the server begins the day.
        game.WaitFor("go_Start");
        game.Accounts().Edit(srl, [](server::Account& account) {
            account.day.deeds[server::Deed::WinSurvival] = GlobalCsv::GetInt("PVP_WIN_BONUS_COUNT");
            // Points for two boxes and 5 over, but only one box left of the day's allowance. If a
            // box cost 100 points, 205 would be here: the first claim leaves 105, the second is
            // refused.
            account.day.battlefieldPoints = 2 * GlobalCsv::GetInt("BATTLEFIELD_REWARD_POINT") + 5;
            account.day.battlefieldBoxes = GlobalCsv::GetInt("BATTLEFIELD_REWARD_MAX") - 1;
            // One box short of the special reward, so the first ordinary box completes it.
            account.battlefieldBoxesTowardSpecial = GlobalCsv::GetInt("BATTLEFIELD_SPECAIL_REWARD_NEED_OPEN") - 1;
        });
    });
    ASSERT_TRUE(firstLogin.Succeeded());
    Game game(installation);
    game.TapStart();
    game.SettleLobby();

    OpenSurvival(game);
    game.Tap("PopupSurvival/DailyWin");
    game.WaitUntilGone("PopupSurvival/sp_DailyWinRewardBG");
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 500 + GlobalCsv::GetInt("PVP_WIN_BONUS_RUBY"));
    game.Tap("PopupSurvival/Close");

    OpenBattlefield(game);
    // A reference, so the checks further down read the record as it is then.
    const PlayerBattlefieldData& record = PlayerManager::playerBattlefieldData;
    for (int tries = 0; tries < 2; ++tries) Claim(game, "PopupBattlefield/rewardBox", "PopupBattlefield");
    EXPECT_EQ(game.TextOf("PopupBattlefield/tx_RewardCount"), "1") << "the second is beyond the daily maximum";
    game.Run(3);
    game.Screenshot("battlefield");
    Claim(game, "PopupBattlefield/specialRewardBox", "PopupBattlefield");
    EXPECT_EQ(record.totalBuyCount, 0);

    game.Tap("PopupBattlefield/go_ResetCountButton");
    game.Run(0.5f);
    game.Screenshot("battlefield-reset");
    game.Tap("PopupRefill/Ruby");
    game.WaitUntilGone("PopupBattlefield/go_ResetCountButton");
    EXPECT_EQ(record.buyCount, 0);

    // The reset allows boxes again, and the points kept from the refused claim still pay for one.
    // After it only the 5 spare points remain, too few for the badge.
    EXPECT_TRUE(game.Shown("PopupBattlefield/go_RewardCountBadge"));
    Claim(game, "PopupBattlefield/rewardBox", "PopupBattlefield");
    EXPECT_FALSE(game.Shown("PopupBattlefield/go_RewardCountBadge")) << "no box is left to take";
    game.Screenshot("battlefield-nothing-to-take");
}

TEST(Ladder, ALockedBattlefieldShowsItsRules) {
    Game game;
    // Eight stages and no trophies: the arena can be opened, but the battlefield answers with its
    // rules and the reason it is closed.
    game.EnterLobbyAs({.stagesCleared = 8});
    game.Tap("BottomBar/Arena");
    game.Tap("ArenaUI/Battlefield");
    game.WaitFor("PopupBattlefieldRule/tx_Error");
    game.Run(0.5f);
    game.Screenshot("battlefield-rules");
}

}  // namespace
}  // namespace vorak
