/*
 * Plays the quest popups as a player would: the server account is seeded, widgets are tapped by
 * path, and labels, goods, open popups and the lobby page are compared with what should follow.
 * The callback given to EnterLobbyAs edits the account, so a chapter can start half claimed
 * without being played. Quest ids are the chapter's number times a hundred plus 0 to 4, where 0
 * stands for the chapter's own reward. The first three tests claim rewards, the next two follow
 * open quests to their places, and the last covers the rune quests and their return on the next
 * day.
 */
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/QuestManager.h"
#include "player/RewardManager.h"
#include "support/app/Purchases.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using server::Deed;
using testing::ElementsAre;
using testing::IsEmpty;

// Relies on the rune ids being consecutive from RuneFire to RuneDark, both included.
int CountRunes() {
    int total = 0;
    for (int rune = Goods::RuneFire; rune <= Goods::RuneDark; ++rune) total += GoodsManager::Get(rune);
    return total;
}

TEST(Quests, AChapterIsClaimedQuestByQuestAndTheNextBegins) {
    Game game;
    game.EnterLobbyAs({.stagesCleared = 3}, [](server::Account& account) {
        account.deeds = {{Deed::LevelUpCharacter, 7}, {Deed::OpenDailyChest, 1}, {Deed::ClaimPassReward, 1}};
    });
    game.Tap("tr_Quest");
    game.WaitFor("PopupQuest");
    // Seven level-ups are seeded, yet the label stops at the goal of three.
    EXPECT_EQ(game.TextOf("Quest102/sl_Progress"), "3 / 3");

    for (const int id : {101, 102, 103, 104}) {
        const std::string button = fmt::format("Quest{}/Get", id);
        game.Tap(button);
        AwaitReward(game, "PopupQuest");
        EXPECT_EQ(game.TextOf(button), LanguageCsv::GetString("COMPLETE"));
    }
    game.Screenshot("quests-chapter-done");
    // The chapter's own reward comes after its four quests, and claiming it turns the title to
    // chapter 2.
    game.Tap("PopupQuest/Main/Get");
    AwaitReward(game, "PopupQuest");
    EXPECT_THAT(game.TextOf("tx_MainTitle"), testing::HasSubstr(LanguageCsv::GetString("QUEST_MAIN_TITLE_2")));
    game.Screenshot("quests");
}

TEST(Quests, AClaimThatTheServerRefusesLeavesTheListAndTheGoods) {
    Game game;
    const int srl = game.EnterLobbyAs({.stagesCleared = 3});
    game.Tap("tr_Quest");
    game.WaitFor("PopupQuest");
    ASSERT_EQ(game.TextOf("Quest101/Get"), LanguageCsv::GetString("GET"));
    // Edited behind the client's back, once the list is open: the button still offers the claim
    // while the server already counts it as made. Seeding it before the login would have shown the
    // quest as claimed, with nothing left to refuse.
    game.Accounts().Edit(srl, [](server::Account& account) { account.claimedQuests.insert(101); });
    const int gold = GoodsManager::Get(Goods::Gold);

    game.Tap("Quest101/Get");
    game.WaitFor("PopupCheck");
    game.Tap("PopupCheck/Close");
    game.Run(1);
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupQuest"));
    EXPECT_EQ(game.TextOf("Quest101/Get"), LanguageCsv::GetString("GET"));
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), gold);
}

TEST(Quests, TheSecondChapterPaysTheGoldItShowsAndAsksForAReview) {
    Game game;
    game.EnterLobbyAs({.stagesCleared = 5}, [](server::Account& account) {
        // Id 200 is left out, so chapter 2 has its four quests claimed and its own reward still
        // waiting.
        account.claimedQuests = {100, 101, 102, 103, 104, 201, 202, 203, 204};
    });
    const int gold = GoodsManager::Get(Goods::Gold);
    game.Tap("tr_Quest");
    game.WaitFor("PopupQuest");
    // Read before the tap, because the popup is gone once the claim succeeds. The first child of
    // the rewards is the gold, and its text is later compared with the gold really gained, put
    // through the same formatting.
    const std::string promised = game.Shown("PopupQuest/Main/Rewards")->Children().front()->As<Text>()->GetText();
    game.Tap("PopupQuest/Main/Get");
    game.WaitFor("PopupYesNo");
    EXPECT_EQ(promised, RewardManager::GetGoodsIconValue(Goods::Gold, GoodsManager::Get(Goods::Gold) - gold));
    EXPECT_FALSE(game.Shown("PopupQuest"));

    game.Run(1);
    // Two questions follow one another under the same popup name. The pause lets the first give
    // way to the second, and No to both must leave the lobby empty.
    game.Tap("PopupYesNo/No");
    game.Run(1);
    game.Tap("PopupYesNo/No");
    game.SettleLobby();
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
}

TEST(Quests, OpenQuestsLeadToTheirPlace) {
    Game game;
    game.EnterLobbyAs({});
    const std::pair<std::string, std::string> places[] = {{"Quest101", "PopupWorldMap"},
                                                          {"Quest103", "PopupSeasonPass/sc_Mission"},
                                                          {"Quest104", "PopupSeasonPass/go_Season"}};
    for (const auto& [quest, place] : places) {
        game.Tap("tr_Quest");
        game.Tap(quest + "/Get");
        game.WaitFor(place);
        EXPECT_FALSE(game.Shown("PopupQuest"));
        // Clears away the place just opened, so that the quest button can be tapped again in the
        // next round.
        game.SettleLobby();
    }
    game.Tap("tr_Quest");
    // This quest turns the lobby to the squad page instead of opening a popup. It comes after the
    // loop, which has no step back to the main page.
    game.Tap("Quest102/Get");
    game.Run(1);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    EXPECT_EQ(LobbySceneManager::Instance().CurrentPage(), LobbySceneManager::kSquad);
}

// Where the button of an open quest leads: a popup that opens, or else a page of the lobby.
struct Link {
    int quest;
    // Empty for a link that opens no popup; the test then demands that none is open.
    std::string place;
    int page = LobbySceneManager::kMain;
};

struct Chapter {
    // Decides which earlier chapters are seeded as claimed and also names the test, so it has to
    // be unique within the suite.
    int number;
    int stagesCleared;
    std::vector<Link> links;
};

class QuestLinks : public testing::TestWithParam<Chapter> {};

TEST_P(QuestLinks, LeadToThePlaceThatTheQuestNames) {
    const Chapter& chapter = GetParam();
    Game game;
    game.EnterLobbyAs({.stagesCleared = chapter.stagesCleared}, [&chapter](server::Account& account) {
        // Claims the earlier chapters whole, their own rewards included. For number 3 that inserts
        // 100 to 104 and 200 to 204, which leaves chapter 3 as the current one.
        for (int done = 1; done < chapter.number; ++done) {
            for (int quest = 0; quest <= 4; ++quest) account.claimedQuests.insert(done * 100 + quest);
        }
    });
    for (const Link& link : chapter.links) {
        // The links of a chapter share one test, so a failure has to say which quest it belongs
        // to.
        SCOPED_TRACE(link.quest);
        const std::string button = fmt::format("Quest{}/Get", link.quest);
        game.Tap("tr_Quest");
        game.WaitFor("PopupQuest");
        EXPECT_EQ(game.TextOf(button), LanguageCsv::GetString("MOVE"));
        game.Tap(button);
        // A fixed time and not a wait, since a link to a page has no popup to wait for.
        game.Run(1);
        EXPECT_FALSE(game.Shown("PopupQuest"));
        if (link.place.empty()) {
            EXPECT_THAT(Game::OpenPopups(), IsEmpty());
        } else {
            EXPECT_TRUE(game.WaitFor(link.place));
        }
        EXPECT_EQ(LobbySceneManager::Instance().CurrentPage(), link.page);
        // The guide of a mode that is seen for the first time leads on into it.
        if (game.Shown("PopupGuide")) {
            while (game.Shown("PopupGuide")) game.Tap("PopupGuide/Next");
            EXPECT_TRUE(game.WaitFor("PopupSurvival"));
        }
        game.SettleLobby();
        // The links build on one another: after 202 has turned to the squad page, 203 would fail
        // its check for the main page without this step back.
        game.Tap("BottomBar/Main");
        game.Run(1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quests, QuestLinks,
    testing::Values(Chapter{2,
                            2,
                            {{201, "PopupWorldMap"},
                             {202, "", LobbySceneManager::kSquad},
                             {203, "PopupSeasonPass/sc_Mission"},
                             {204, "", LobbySceneManager::kShop}}},
                    // Survival is still locked, and says so.
                    Chapter{3, 3, {{302, "PopupUserInfo"}, {303, "PopupCheck"}, {304, "PopupWorldMap"}}},
                    Chapter{4, 8, {{402, "", LobbySceneManager::kArena}, {403, "", LobbySceneManager::kArena}}},
                    Chapter{5, 10, {{502, "", LobbySceneManager::kArena}, {503, "PopupGuide"}}},
                    Chapter{7, 10, {{702, "", LobbySceneManager::kArena}, {704, "PopupWorldMap"}}}),
    [](const testing::TestParamInfo<Chapter>& chapter) { return fmt::format("Chapter{}", chapter.param.number); });

TEST(Quests, ARuneQuestPaysRunesAndComesBackAfterMidnight) {
    Game game;
    game.EnterLobbyAs({.level = 10});
    game.Tap("MainUI/RuneQuest");
    game.Tap("PopupGuide/Next");
    game.Tap("PopupGuide/Next");
    LookAt(game, "PopupRuneQuest", "rune-quests");

    // Starting from zero lets the counters on screen be compared with the whole stock after the
    // claim.
    ASSERT_EQ(CountRunes(), 0);
    int kindsShown = 0;
    // Probes six slots, one more than the five rune counters read further down, so that a surplus
    // kind would show up in the count.
    for (int slot = 0; slot < 6; ++slot)
        kindsShown += game.Shown(fmt::format("Quest101/Rewards/Text[{}]", slot)) != nullptr ? 1 : 0;
    EXPECT_EQ(kindsShown, Goods::RuneDark - Goods::RuneFire + 1) << "every rune that the claim may give";
    game.Tap("Quest101/Get");
    AwaitReward(game, "PopupRuneQuest");
    game.Run(2);
    int shown = 0;
    for (int i = 0; i < 5; ++i) shown += std::stoi(game.TextOf(fmt::format("PopupRuneQuest/Rune{}/Count", i + 7)));
    EXPECT_GT(shown, 0);
    EXPECT_EQ(shown, CountRunes());

    // Days of attendance are not earned anywhere.
    game.Tap("Quest201/Get");
    EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupRuneQuest"));

    // Client and server keep separate clocks, and each is moved to the end of the day by its own
    // distance. With the day ending at 1000, the client at 400 and the server at 398, the client's
    // offset grows by 600 and the server advances by 602.
    const int untilMidnight = PlayerManager::timeInfo.dailyEndTs - SubUtil::GetServerTime();
    game.Server().AdvanceClock(PlayerManager::timeInfo.dailyEndTs - game.Server().Now());
    SubUtil::m_iDiffServerTime += untilMidnight;
    // The change of day answers with a notice, and the rune quests have to be opened anew from the
    // lobby.
    game.Tap("PopupCheck/Close");
    game.Tap("MainUI/RuneQuest");
    game.WaitFor("PopupRuneQuest");
    EXPECT_EQ(game.TextOf("Quest101/Get"), LanguageCsv::GetString("GET"));

    game.Tap("Quest102/Get");
    game.Run(1);
    EXPECT_EQ(LobbySceneManager::Instance().CurrentPage(), LobbySceneManager::kArena);
}

}  // namespace
}  // namespace vorak
