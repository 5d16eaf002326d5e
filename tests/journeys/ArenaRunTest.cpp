// Runs in the tower, the hall and the cave, from the entry to the reward.
#include <gtest/gtest.h>

#include "battle/units/PlayerUnit.h"
#include "battle/units/StageSkillManager.h"
#include "engine/core/Time.h"
#include "foundation/Format.h"
#include "modes/hall/HallSceneManager.h"
#include "modes/tower/TowerSceneManager.h"
#include "player/ArenaManager.h"
#include "player/GoodsManager.h"
#include "player/PostManager.h"
#include "support/app/ArenaGame.h"
#include "tables/Formulas.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using Popups = std::vector<std::string>;

// Skips to the first digit and reads up to the next character that is not one, so "+ 30 G" gives
// 30. A sign is lost, a grouped "1,500" would read as 1, and a text without digits throws from
// substr.
int NumberOf(const ArenaGame& game, std::string_view path) {
    const std::string text = game.TextOf(path);
    return std::stoi(text.substr(text.find_first_of("0123456789")));
}

// Leaves the squad one blow from defeat, which no card of its own will prevent.
void Doom(ArenaGame& game) {
    // Only the stage is set here. The caller still has to run the battle on to its defeat, with
    // FinishRun or PlayToEnd.
    game.bot.AwaitCardPhase();
    IngameManager::Instance().playerUnit->SetHP(1);
    game.bot.isPassive = true;
}

// Fills the squad's health again at each state the battle enters. The connection is local, so the
// help lasts just as long as FinishRun does.
void WinCave(ArenaGame& game) {
    IngameManager& run = IngameManager::Instance();
    // The battle's seed is unpredictable, and the bot must win.
    const Connection heal =
        run.stateEntered.Connect([&run](IngameState) { run.playerUnit->SetHP(run.playerUnit->GetMaxHp()); });
    game.FinishRun("Cave");
}

// Taps an empty spot until exactly the given popups are left open, in that order. The limit turns
// a popup that will not close into a failure instead of an endless loop. As ASSERT_LT returns from
// this helper alone, the calling test carries on after it.
void TapThroughRewards(ArenaGame& game, const Popups& remaining) {
    for (int taps = 0; Game::OpenPopups() != remaining; ++taps) {
        ASSERT_LT(taps, 100);
        game.TapAt({0, -600});
        game.Run(0.3f);
    }
}

// The test keeps its own tally of quick and unhurt floors while the bot plays, then compares it
// with the run's counters, the result popup, the stored account and the ranking. The squad wins
// two floors and falls on the third.
TEST(ArenaRunTest, ATowerClimbIsScoredPaidAndRanked) {
    ArenaGame game;
    game.AddRivals(8, 700);
    game.EnterArena();
    game.JumpTo(ServerProcess::kStartTime + 4 * ArenaGame::kDay);  // a Saturday, with both bonus events
    game.OpenMode("Tower");
    game.Look("tower");
    game.StartRun("Tower", SceneType::Play_Tower);
    // The key is already paid when the battle starts, not when its result is sent.
    EXPECT_EQ(game.Stored().goods.at(Goods::GoldKey), GlobalCsv::GetInt("MAX_GOLDKEY") - 1);
    EXPECT_EQ(StageSkillManager::Instance().li_StageSkill.at(0).id, ArenaManager::tower.seasonData.stageSkillId);
    game.Look("tower_battle");

    auto& run = IngameManager::Instance().GetChildManager<TowerSceneManager>();
    int unhurtFloors = 0;
    int quickFloors = 0;
    int hpAtFloorStart = run.playerUnit->hp;
    const Connection watch = run.stateEntered.Connect([&](IngameState state) {
        // Health carries over from floor to floor, so the mark to compare with is taken anew
        // whenever monsters are created.
        if (state == IngameState::MonsterCreate) hpAtFloorStart = run.playerUnit->hp;
        // A lost floor enters EndGame too. Without the check for a living squad, the floor it
        // falls on could count as quick.
        if (state != IngameState::EndGame || !run.playerUnit->IsAlive()) return;
        // The comparison adds 1 or 0. Health equal to that at the floor's start counts as unhurt.
        unhurtFloors += run.playerUnit->hp >= hpAtFloorStart;
        quickFloors += run.turn <= GlobalCsv::GetInt("TOWER_TURN_COUNT");
    });
    // Waves count from 0, so this stops on the third floor with two floors won, which is the
    // upFloor of 3 expected below.
    game.bot.PlayUntil([&run] { return run.wave == 2; });
    Doom(game);
    game.FinishRun("Tower");
    game.Look("tower_result");
    EXPECT_EQ(run.upFloor, 3);
    EXPECT_EQ(run.turnBonus, quickFloors);
    EXPECT_LE(run.noneDamage, unhurtFloors);  // healing can hide a wound from this test
    EXPECT_GT(run.causeDamage, 0);

    // The floors and the quick floors come from the test's own count, the other factors from the
    // run. The popup must show this sum both as the total and as the season's best, since the
    // account has no earlier score.
    const int score = 3 * GlobalCsv::GetInt("TOWER_STAIRS_SCORE") +
                      run.bossKill * GlobalCsv::GetInt("TOWER_BOSS_SCORE") +
                      run.noneDamage * GlobalCsv::GetInt("TOWER_NONE_DAMAGE_SCORE") +
                      run.causeDamage * GlobalCsv::GetInt("TOWER_CAUSE_DAMAGE_SCORE") +
                      quickFloors * GlobalCsv::GetInt("TOWER_TURN_SCROE");
    EXPECT_EQ(NumberOf(game, "tr_TotalPoint/tx_Score"), score);
    EXPECT_EQ(NumberOf(game, "tr_SeasonBestScore/tx_Score"), score);
    // The expected balances are worked out while the result popup is open, because its labels hold
    // the event bonuses. The run is paid after the popup closes, so reading the goods later would
    // count the pay twice.
    const int gold = GoodsManager::Get(Goods::Gold) + TowerFloorGold(3) + NumberOf(game, "tr_EventGold/tx_Score");
    const int rubies = GoodsManager::Get(Goods::Ruby) + NumberOf(game, "tr_EventRuby/tx_Score");
    for (const std::string row : {"NoneDamage", "TurnBonus"}) {
        game.Tap(row + "/Info");
        game.Look("tower_info_" + row);
        game.Tap("PopupCheck/Close");
    }

    game.Tap("PopupTowerResult/Close");
    game.AwaitArena();
    EXPECT_EQ(game.Stored().goods.at(Goods::Gold), gold);
    EXPECT_EQ(game.Stored().goods.at(Goods::Ruby), rubies);
    game.Look("arena_ranked");
    game.OpenMode("Tower");
    // The eight rivals stand at 700, 1400 and so on up to 5600, and a tie goes to the rival. A
    // score of 2000 gives 9 - 2 = 7, behind the six rivals from 2100 up. A score of 1400 gives 9 -
    // 2 + 1 = 8, as the rival with 1400 stays ahead. The tier checked below needs rank 4 or worse,
    // which means a score of at most 4200.
    const int rank = 9 - score / 700 + (score % 700 == 0);
    EXPECT_EQ(NumberOf(game, "PopupTower/myRanking/tx_Rank"), rank);
    EXPECT_EQ(NumberOf(game, "PopupTower/myRanking/tx_Score"), score);
    game.Look("tower_ranked");
    game.Tap("PopupTower/RankReward");
    game.Look("rank_rewards");
    EXPECT_TRUE(game.Shown("PopupArenaRankReward/RankReward[2]/go_Filled"));  // ranks 4 to 10
    EXPECT_FALSE(game.Shown("PopupArenaRankReward/go_Filled[1]"));
}

// The season ends between the defeat and the sending of the result. The result is then turned down
// with a message, and nothing of the climb reaches the account.
TEST(ArenaRunTest, AClimbThatOutlastsItsSeasonDoesNotCount) {
    ArenaGame game;
    game.EnterArena();
    game.OpenMode("Tower");
    game.StartRun("Tower", SceneType::Play_Tower);
    Doom(game);
    game.bot.PlayToEnd();
    game.WaitFor("PopupTowerResult");
    game.PressKey(Key::Back);  // too early
    // The jump must come while the result popup is still open, since closing it is what sends the
    // climb.
    game.JumpTo(ArenaManager::tower.seasonData.endTime);
    EXPECT_FALSE(game.Shown("tr_EventGold"));

    // This second press does close the popup, and the answer is the message about the ended
    // season.
    game.PressKey(Key::Back);
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("TOWER_ERROR_TIMEOVER_CLEAR"));
    game.Tap("PopupCheck/Close");
    game.WaitForScene(SceneType::Lobby);
    EXPECT_EQ(game.Stored().towerTopScore, 0);
}

// Follows the damage from the battle's label through the result popup to the ranking, where it is
// added to what the account already had, and then claims the reward tiers that the sum has
// reached.
TEST(ArenaRunTest, HallDamageIsRankedAndFillsTheRewardTrack) {
    ArenaGame game;
    game.AddRivals(5, 100'000);
    game.EnterArena();
    // Earlier damage is planted before the hall is opened, so that the later total of 1500 +
    // damage proves that runs add up rather than replace each other.
    game.Accounts().Edit(game.srl, [](server::Account& account) { account.hall.damage.amount = 1500; });
    game.OpenMode("Hall");
    game.StartRun("Hall", SceneType::Play_Hall);
    EXPECT_EQ(game.Stored().goods.at(Goods::Token), GlobalCsv::GetInt("MAX_TOKEN") - 1);
    EXPECT_EQ(StageSkillManager::Instance().li_StageSkill.size(), 2u);

    auto& run = IngameManager::Instance().GetChildManager<HallSceneManager>();
    // Both conditions are needed: the counter can rise before the effect's label is on the screen,
    // and the picture needs the label.
    game.bot.PlayUntil([&] { return run.hallDamage > 0 && game.Shown("tr_HallDamage_Effect/tx_HallDamage"); });
    game.Screenshot("hall_close_up");
    Doom(game);
    EXPECT_EQ(NumberOf(game, "tr_HallDamage/tx_HallDamage"), run.hallDamage);
    game.Look("hall_battle");
    game.FinishRun("Hall");
    // Copied while the battle still exists, because run refers to a manager of the battle scene
    // and the lobby comes next.
    const int damage = run.hallDamage;
    EXPECT_EQ(NumberOf(game, "PopupHallResult/tr_Score/tx_Score"), damage);
    game.Look("hall_result");
    game.Tap("PopupHallResult/Close");

    game.AwaitArena();
    game.OpenMode("Hall");
    // The five rivals begin at 100,000, far above this squad's total, which puts the player sixth.
    EXPECT_EQ(NumberOf(game, "PopupHall/myRanking/tx_Rank"), 6);
    EXPECT_EQ(NumberOf(game, "PopupHall/tx_CurrentScore"), 1500 + damage);
    game.Look("hall");
    game.Tap("PopupHall/ctr_Ranking/HallRank");
    game.WaitFor("PopupRankingUserInfo");
    game.PressKey(Key::Back);

    // Tiers 1 and 2 are reached, and are claimed in that order.
    const struct {
        // The number of the tier tapped, and the step that the track must stand at afterwards.
        // Taps on tiers 2 and 3 leave it at 1, because tier 1 comes first. Tapping 1 moves it to
        // 2, and tapping 2 then moves it to 3.
        int tier, nextAfter;
    } taps[] = {{2, 1}, {3, 1}, {1, 2}, {2, 3}};
    for (const auto& [tier, nextAfter] : taps) {
        game.Tap(Format("PopupHall/HallProgress[{0}]/Reward", tier));
        game.Tap("PopupProductInfo/Yes");
        game.Run(1);
        EXPECT_EQ(ArenaManager::hall.missionStep, nextAfter);
        // A refused tap shows no rewards, so this returns at once for it. For a claimed tier it
        // taps the rewards away until the hall is on top again.
        TapThroughRewards(game, {"PopupHall"});
    }
    game.Run(3);
    game.Look("hall_claimed");
    // A tier that was already claimed does not even open its product popup.
    game.Tap("PopupHall/HallProgress[2]/Reward");
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupHall"});
}

// Gives up a run in the hall and one in the tower through the pause menu. The token stays spent,
// yet no try is counted and no floor is recorded.
TEST(ArenaRunTest, GivingUpKeepsThePriceAndScoresNothing) {
    ArenaGame game;
    game.EnterArena();
    for (const auto& [mode, scene] : {std::pair{"Hall", SceneType::Play_Hall}, {"Tower", SceneType::Play_Tower}}) {
        game.OpenMode(mode);
        game.StartRun(mode, scene);
        game.Tap("Pause");
        // Only an exploration stands still while it is paused, and only it and the tower say where the squad is.
        EXPECT_EQ(Time::scale, 1);
        if (scene == SceneType::Play_Tower) {
            // The expected text is the region's name, a dash and the floor. The run has just
            // begun, so the floor is 1.
            EXPECT_EQ(game.TextOf("PopupPause/tx_StageInfo"),
                      LanguageCsv::GetString(Format("TOC_{0}", ArenaManager::tower.regionData.id)) + " - " +
                          LanguageCsv::GetString("FLOOR", 1));
        } else {
            EXPECT_FALSE(game.Shown("PopupPause/tx_StageInfo"));
        }
        game.Tap("PopupPause/GiveUp");
        game.Tap("PopupYesNo/Yes");
        game.AwaitArena();
    }
    const server::Account account = game.Stored();
    EXPECT_EQ(account.goods.at(Goods::Token), GlobalCsv::GetInt("MAX_TOKEN") - 1);
    EXPECT_EQ(account.hall.tries, 0);
    EXPECT_EQ(account.towerTopFloor, 0);
}

TEST(ArenaRunTest, AClearedCaveGivesItsChest) {
    ArenaGame game;
    game.EnterArena();
    game.OpenMode("Cave");
    // The chest is asked for before the cave is cleared. Its contents can be looked at, but
    // agreeing brings no reward and leaves the cave's popup as it was.
    game.Tap("PopupCave/Reward");
    game.Tap("PopupProductInfo/Yes");
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupCave"});

    game.StartRun("Cave", SceneType::Play_Cave);
    IngameManager& run = IngameManager::Instance();
    std::vector<int> squad;
    for (const CharacterPtr& hero : run.playerUnit->li_Character) squad.push_back(hero->characterId);
    // The heroes come from the cave's own table, not from the player's squad, and in the table's
    // order.
    EXPECT_EQ(squad, ArenaManager::cave.tableData.characters);
    game.Look("cave_battle");
    WinCave(game);
    EXPECT_EQ(NumberOf(game, "tr_TotalPoint/tx_Score"), GlobalCsv::GetInt("CAVE_POINT_WIN"));
    game.Look("cave_result");
    game.Tap("PopupCaveResult/Close");

    game.WaitForScene(SceneType::Lobby);
    // The lobby opens the cave's popup again by itself after a win, now marked as finished.
    game.WaitFor("PopupCave/Finished");
    game.Look("cave_cleared");
    game.Tap("PopupCave/Close");
    game.Tap("BottomBar/Arena");
    game.Look("arena_cave_waits");
    game.OpenMode("Cave");
    // The same two taps that gave nothing before the win now bring the reward box and move the
    // stored progress to Claimed.
    game.Tap("PopupCave/Reward");
    game.Tap("PopupProductInfo/Yes");
    game.WaitFor("PopupRewardBox");
    EXPECT_EQ(game.Stored().cave.progress, server::CaveProgress::Claimed);
    // No popup may be left this time, so the cave's own popup has to go together with the rewards.
    TapThroughRewards(game, {});
    game.AwaitArena();
    EXPECT_EQ(game.TextOf("ArenaUI/Cave/tx_Complete"), LanguageCsv::GetString("COMPLETE"));
    game.Look("arena_cave_done");
}

// With the tries used up, an advertisement still lets the player in. Later the server turns the
// end of the run down, and the player must get back to the lobby all the same.
TEST(ArenaRunTest, AnAdvertisementBuysACaveTryAndARefusedEndStillLeadsHome) {
    ArenaGame game;
    game.EnterArena();
    // tries counts those already used, so setting it to the maximum leaves none. The account is
    // edited before the popup opens, which then offers the advertisement in place of the entry.
    game.Accounts().Edit(game.srl,
                         [](server::Account& account) { account.cave.tries = GlobalCsv::GetInt("CAVE_TRYCOUNT_MAX"); });
    game.OpenMode("Cave");
    EXPECT_FALSE(game.Shown("PopupCave/Enter"));
    game.Look("cave_no_tries");
    game.Tap("PopupCave/EnterAd");
    // The advertisement's card is given six seconds before its close button is tapped.
    game.Run(6);
    game.Tap("PopupAdCard/Close");
    game.WaitForScene(SceneType::Play_Cave);
    Doom(game);
    game.FinishRun("Cave");
    EXPECT_EQ(NumberOf(game, "tr_TotalPoint/tx_Score"), 0);
    game.Look("cave_lost");

    // Wiping the stored run leaves the server with nothing to match the result against, which is
    // how the refusal is brought about.
    game.Accounts().Edit(game.srl, [](server::Account& account) { account.run = {}; });
    game.Tap("PopupCaveResult/Close");
    game.Tap("PopupCheck/Close");
    game.WaitForScene(SceneType::Lobby);
}

// The cave is won in time, but closes before the result is sent. The chest is not lost: a message
// explains the delay, and the reward waits in the mail.
TEST(ArenaRunTest, ACaveClearedAfterItClosedMailsItsChest) {
    ArenaGame game;
    game.EnterArena();
    game.OpenMode("Cave");
    game.StartRun("Cave", SceneType::Play_Cave);
    WinCave(game);
    game.JumpTo(ArenaManager::cave.endTs);

    game.Tap("PopupCaveResult/Close");
    game.WaitFor("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("CAVE_TIMEOVER_DESC"));
    game.Tap("PopupCheck/Close");
    game.WaitForScene(SceneType::Lobby);
    game.WaitFor("PopupPostBox");
    const auto mails = PostManager::GetActivePost();
    // The projection compares the type of each mail. The mail's srl is needed afterwards, since
    // the rows of the post box are named by it.
    const auto mail = std::ranges::find(mails, PostType::CaveReward, &PostData::type);
    ASSERT_NE(mail, mails.end());
    game.Tap(Format("PopupPostBox/Post{0}/Get", (*mail)->srl));
    game.WaitFor("PopupRewardBox");
}

TEST(ArenaRunTest, ARefusedHallEndCanBeSentAgain) {
    ArenaGame game;
    game.EnterArena();
    game.OpenMode("Hall");
    game.StartRun("Hall", SceneType::Play_Hall);
    Doom(game);
    game.FinishRun("Hall");

    // The run is copied before it is wiped, so that the same one can be put back for the second
    // attempt.
    const auto run = game.Stored().run;
    game.Accounts().Edit(game.srl, [](server::Account& account) { account.run = {}; });
    game.Tap("PopupHallResult/Close");
    game.Tap("PopupCheck/Close");
    // A refused end in the hall keeps the result popup open, unlike one in the cave, and so the
    // player can send it again. The rest makes sense only from here, hence the ASSERT.
    ASSERT_EQ(Game::OpenPopups(), Popups{"PopupHallResult"});

    game.Accounts().Edit(game.srl, [&run](server::Account& account) { account.run = run; });
    game.Tap("PopupHallResult/Close");
    game.WaitForScene(SceneType::Lobby);
    // Sent twice, accepted once, and counted as one try.
    EXPECT_EQ(game.Stored().hall.tries, 1);
}

TEST(ArenaRunTest, ACaveThatClosedWhileShownIsNotEntered) {
    ArenaGame game;
    game.EnterArena();
    game.OpenMode("Cave");
    // Taken by value before the jump, as the manager's data moves on to the next cave and the test
    // waits for exactly that change.
    const int closedCave = ArenaManager::cave.tableId;
    game.JumpTo(ArenaManager::cave.endTs);

    game.Tap("PopupCave/Enter");
    // The message stands alone, so the popup of the closed cave is gone as well. No try is spent.
    ASSERT_EQ(Game::OpenPopups(), Popups{"PopupCheck"});
    game.Tap("PopupCheck/Close");
    EXPECT_TRUE(game.RunUntil([closedCave] { return ArenaManager::cave.tableId != closedCave; }));
    EXPECT_EQ(game.Stored().cave.tries, 0);
}

}  // namespace
}  // namespace vorak
