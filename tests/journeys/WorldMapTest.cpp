/*
 * Plays the game from the lobby through taps, key presses and stretches of running time, and
 * checks the world map, the stage selection and the stage rankings by what is on the screen. A
 * test builds its own Game and enters with an account given by a few fields. It then moves from
 * popup to popup, so its later steps rely on what earlier ones left open. The exact list from
 * Game::OpenPopups() is the main proof that a notice did or did not appear. Where the screen is
 * not enough, tests read the static state of DungeonManager, GoodsManager and SceneLoadManager.
 */
#include "player/DungeonManager.h"
#include "player/GoodsManager.h"
#include "support/app/Game.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void Look(Game& game, const std::string& name) {
    // Callers read texts and flags right after Look, so this run is also their wait for the screen
    // to change.
    game.Run(1);
    game.Screenshot(name);
}

// Opens the map and closes the notices of a first visit.
void OpenMap(Game& game) {
    game.Tap("MainUI/Explore");
    // The count is taken only after a run of 0.5, at the start and after each Back, so a notice
    // that follows another is caught too. The loop stops at one popup, because one more Back would
    // go to the map itself.
    for (game.Run(0.5f); Game::OpenPopups().size() > 1; game.Run(0.5f)) game.PressKey(Key::Back);
}

TEST(WorldMap, WarnsOfAVorakOnceAndShowsWhereItWaits) {
    Game game;
    game.EnterLobbyAs({.stagesCleared = 1});
    // OpenMap would close the very warning that this test looks for, so the map is opened by hand.
    game.Tap("MainUI/Explore");
    Look(game, "vorak-warning");
    game.Tap("PopupVorakWarning/Close");
    game.Run(1.2f);
    // Closing the warning brings Stage_20 into reach first. After a further run Stage_2 is in
    // reach, the next stage for a player who has cleared one.
    EXPECT_TRUE(Game::IsReachable(game.WaitFor("Stage_20")));
    game.Run(2);
    EXPECT_TRUE(Game::IsReachable(game.WaitFor("Stage_2")));
    game.Screenshot("world-map-start");

    game.Tap("PopupWorldMap/Close");
    game.Tap("MainUI/Explore");
    game.Run(1);
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupWorldMap"));
}

TEST(WorldMap, TellsOnceOfHarderDifficultiesAndOfTheFirstEnrage) {
    // Stage 11 opens the first Hard, and stage 8 holds the first wave that enrages.
    const struct {
        // The next stage is the one that counts: 10 cleared leads to stage 11, and 7 cleared leads
        // to stage 8.
        int stagesCleared;
        std::string title;
    } cases[] = {
        {10, "CHALLENGE_OPEN_TITLE"},
        {7, "ENRAGE_START"},
    };
    for (const auto& c : cases) {
        // A new Game for each case keeps the notices already seen in one case out of the next.
        Game game;
        game.EnterLobbyAs({.level = 8, .stagesCleared = c.stagesCleared});
        game.Tap("MainUI/Explore");
        game.WaitFor("PopupContentOpen");
        EXPECT_EQ(game.TextOf("PopupContentOpen/Title"), LanguageCsv::GetString(c.title));
        game.Tap("PopupContentOpen/Close");
        game.Run(1);
        // The exact list also shows that no second notice waited behind the first. The same check
        // after reopening the map shows that the notice is not repeated.
        EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupWorldMap")) << c.title;

        game.Tap("PopupWorldMap/Close");
        game.Tap("MainUI/Explore");
        game.Run(1);
        EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupWorldMap")) << c.title;
    }
}

TEST(WorldMap, KeepsStagesDifficultiesAndThemesLockedUntilTheyAreReached) {
    Game game;
    game.EnterLobbyAs({.level = 8, .stagesCleared = 15});
    OpenMap(game);
    Look(game, "world-map");
    // With 15 stages cleared, 16 is the next to play, so 17 is still locked and its tap brings a
    // message instead of the stage selection.
    game.Tap("Stage_17");
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupWorldMap", "PopupCheck"));
    game.PressKey(Key::Back);

    game.Tap("NextTheme");
    Look(game, "world-map-locked");
    EXPECT_EQ(game.TextOf("go_Block/tx_Lock"), LanguageCsv::GetString("THEME_LOCK_DESC", 20));
    game.Tap("PrevTheme");
    // The map needs time to come back to the first theme before Stage_10 can be tapped.
    game.Run(1);

    game.Tap("Stage_10");
    Look(game, "stage-select");
    EXPECT_TRUE(game.Shown("PopupStageSelect/CharacterReward"));
    const struct {
        std::string tab, lock;
    } cases[] = {
        {"Hard", LanguageCsv::GetString("DIFFICULTY_LOCK_DESC_BEFORE", LanguageCsv::GetString("HARD"))},
        {"VeryHard", LanguageCsv::GetString("DIFFICULTY_LOCK_DESC", 21)},
    };
    for (const auto& c : cases) {
        game.Tap("PopupStageSelect/" + c.tab);
        // Start on a locked tab must leave the selection open: the lock text is read from it, and
        // the next case taps another tab in it.
        game.Tap("PopupStageSelect/Start");
        EXPECT_EQ(game.TextOf("PopupStageSelect/tx_LockDesc"), c.lock);
        EXPECT_FALSE(game.Shown("PopupStageSelect/CharacterReward"));
    }
    Look(game, "stage-select-locked");
    game.Tap("PopupStageSelect/StageSkill");
    game.WaitFor("PopupStageSkillInfo");
    game.PressKey(Key::Back);
    game.Tap("PopupStageSelect/Close");

    game.Tap("Stage_1");
    EXPECT_FALSE(game.Shown("PopupStageSelect/StageSkill"));
    // Hard is locked for stage 10 but open for stage 1 with the same progress, so here Start leads
    // into play.
    game.Tap("PopupStageSelect/Hard");
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
    EXPECT_EQ(DungeonManager::selectDifficulty, Difficulty::Hard);
}

TEST(WorldMap, GivesARegionsBoxOnceForEnoughStars) {
    Game game;
    game.EnterLobbyAs({.level = 12, .stagesCleared = 32});
    OpenMap(game);
    Look(game, "world-map-cinder");
    EXPECT_EQ(game.TextOf("tx_StarCnt"), "2");
    // The map opens on a region with 2 stars, too few to try a box, so the drag moves to one with
    // 10.
    game.Drag("PopupWorldMap/Regions", {0, 400}, 0.2f);
    Look(game, "world-map-frost");
    EXPECT_EQ(game.TextOf("tx_StarCnt"), "10");

    constexpr int kFrostspire = 3;
    game.Tap("Reward1/Box");
    game.Tap("PopupProductInfo/Yes");
    // The second box needs more than the 10 stars. The run leaves time for a claim to go through,
    // as a check made at once could read 0 merely because nothing had been answered yet.
    game.Run(2);
    EXPECT_EQ(DungeonManager::GetRegionRewardStep(kFrostspire), 0);
    game.Tap("Reward0/Box");
    game.Tap("PopupProductInfo/Yes");
    EXPECT_TRUE(game.RunUntil([] { return DungeonManager::GetRegionRewardStep(kFrostspire) == 1; }));
    game.SettleLobby();
    OpenMap(game);
    // Reopening the map does not keep the dragged position, so the road leads back to the region
    // whose box was taken. Its tap now opens no popup.
    game.Tap("RoadBack");
    game.Tap("Reward0/Box");
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupWorldMap"));
}

TEST(WorldMap, OffersStaminaToAPlayerWhoLacksIt) {
    Game game;
    const int srl = game.EnterLobbyAs({.rubies = 100, .stamina = 2});
    OpenMap(game);
    game.Tap("Stage_1");
    Look(game, "stage-select-tired");
    game.Tap("PopupStageSelect/Start");
    game.Tap("PopupRefill/Ad");
    game.WatchAdvertisement();
    // The rest of the test needs the refilled stamina, so a failure here ends it.
    ASSERT_TRUE(game.RunUntil([] { return GoodsManager::Get(Goods::Stamina) > 2; }));
    EXPECT_THAT(game.TextOf("PopupStageSelect/tx_Stamina"),
                HasSubstr(std::to_string(GoodsManager::Get(Goods::Stamina))));

    // Spent elsewhere in the meantime: the server refuses the run and the player stays on the map.
    int stamina = 0;
    // Only the server's account is emptied. The client still counts the refill, so Start sends the
    // request instead of offering PopupRefill again. The old amount is kept to be given back
    // below.
    game.Accounts().Edit(
        srl, [&stamina](server::Account& account) { stamina = std::exchange(account.goods[Goods::Stamina], 0); });
    game.Tap("PopupStageSelect/Start");
    game.WaitFor("PopupCheck");
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupWorldMap", "PopupCheck"));
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("SERVER_ERROR_3001"));
    game.PressKey(Key::Back);
    game.Run(1);
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupWorldMap"));
    EXPECT_EQ(SceneLoadManager::currentScene, SceneType::Lobby);

    game.Accounts().Edit(srl, [stamina](server::Account& account) { account.goods[Goods::Stamina] = stamina; });
    // The refusal closed the stage selection as well, so the stage has to be chosen again.
    game.Tap("Stage_1");
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
}

TEST(StageRanking, ListsTheBoardsAndOpensARivalsSquad) {
    Game game;
    for (int i = 0; i < 12; ++i) {
        const std::string name = fmt::format("Rival{}", i);
        const int srl =
            game.Accounts().Add({.channelId = std::to_string(i), .name = name, .level = 20 - i, .stagesCleared = 1});
        // The lower figure ranks higher: Rival0 with 41250 leads Rival1 with 44420. Levels fall as
        // the index grows, so a name and its level identify a row.
        game.Accounts().RankInStage(srl, 1, Difficulty::Normal, 41250 + 3170 * i);
    }
    // The name holds text markup, which the board must show as plain characters. No level is
    // given, and the board shows 1.
    game.Accounts().RankInStage(game.Accounts().Add({.channelId = "prankster", .name = "<size=9>x"}), 1,
                                Difficulty::Hard, 1);
    game.EnterLobbyAs({});
    game.Tap("MainUI/Ranking");
    Look(game, "stage-ranking");
    EXPECT_EQ(game.TextOf("Board/tx_Name"), "Lv.20 Rival0");
    EXPECT_FALSE(game.Shown("LogHeroUse")) << "only the debug mode has it";
    // The player has no ranked run, so this button must open nothing.
    game.Tap("PopupStageRanking/myRanking");
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupStageRanking"));
    game.Tap("PopupStageRanking/Hard");
    game.Run(0.5f);
    EXPECT_EQ(game.TextOf("Board/tx_Name"), "Lv.1 <size=9>x");
    game.Tap("PopupStageRanking/VeryHard");
    game.WaitFor("go_RankingNone");
    game.Tap("PopupStageRanking/Close");

    OpenMap(game);
    game.Tap("Stage_1");
    game.Tap("PopupStageSelect/Rank");
    Look(game, "stage-top-five");
    EXPECT_FALSE(game.Shown("go_MyRank"));
    // The index counts from 0, so this is the second row: Rival1 with level 20 - 1 = 19.
    game.Tap("Board/StageRankContent[1]");
    Look(game, "ranking-user");
    EXPECT_EQ(game.TextOf("PopupRankingUserInfo/tx_Name"), "Lv.19 Rival1");
}

}  // namespace
}  // namespace vorak
