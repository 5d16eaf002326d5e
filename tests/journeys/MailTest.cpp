/*
 * Drives the mailbox through the running game as a player would. Each test enters the lobby with
 * an account whose messages it has written on the server side, opens the popup through the lobby
 * menu and compares its rows with the text tables, the player's goods and the list of active
 * posts. Rows are addressed as Post followed by the message's srl, so the paths in a test follow
 * from the numbers it has seeded and stay the same when other rows go.
 */
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "foundation/SubUtil.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/PostManager.h"
#include "player/RewardManager.h"
#include "support/app/Purchases.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr int kBox = 103;
constexpr int kHero = 200012;
constexpr int kHeroProfile = 300011;  // of a hero the player does not have
// In seconds, the unit in which endTs is given.
constexpr int kDay = 24 * 3600;

// An image without a sprite gives an empty string, so the comparison fails with a readable
// message. The path itself must be on screen and lead to an Image, because the node is used
// unchecked.
std::string SpriteOf(const Game& game, const std::string& path) {
    const Sprite* sprite = game.Shown(path)->As<Image>()->GetSprite();
    return sprite ? sprite->name : "";
}

// Starts from the lobby with its top bar in reach and returns only once the popup is there.
void OpenMailbox(Game& game) {
    game.Tap("TopBar/Menu");
    game.Tap("PopupLobbyMenu/Post");
    game.WaitFor("PopupPostBox");
}

TEST(Mail, PostsAreReadClaimedAndDeleted) {
    Game game;
    game.EnterLobbyAs({}, [](server::Account& account) {
        account.mailbox = {
            {.srl = 1,
             .title = "#MAIL_PURCHASE_TITLE",
             .desc = "#MAIL_PURCHASE_DESC",
             .rewardId = Goods::Gold,
             .rewardCount = 700},
            {.srl = 2, .title = "#1 fan", .desc = "Thanks for playing"},
            {.srl = 3,
             .type = static_cast<int>(PostType::HallReward),
             .title = "#MAIL_HALL_TITLE",
             .desc = "#MAIL_HALL_DESC",
             .endTs = ServerProcess::kStartTime + 7 * kDay,
             .rewardId = kBox,
             .rewardCount = 1,
             .season = 3,
             .rank = 12},
            {.srl = 4,
             .title = "#MAIL_WELCOME_TITLE",
             .desc = "#MAIL_WELCOME_DESC",
             .rewardId = kHero,
             .rewardCount = 1},
        };
        account.lastMailSrl = 4;
    });
    game.Tap("TopBar/Menu");
    EXPECT_EQ(game.TextOf("PopupLobbyMenu/PostCount"), "4");
    game.Tap("PopupLobbyMenu/Post");
    LookAt(game, "PopupPostBox", "mailbox");
    // A leading # marks a key of the text table, so #MAIL_PURCHASE_TITLE is shown as its
    // translation. "#1 fan" starts the same way but is plain text and has to come through as
    // written.
    EXPECT_EQ(game.TextOf("Post1/tx_Title"), LanguageCsv::GetString("MAIL_PURCHASE_TITLE"));
    // This message was given no endTs, so its row has no remaining time to tell.
    EXPECT_EQ(game.TextOf("Post1/tx_RemainTime"), "");
    EXPECT_EQ(game.TextOf("Post2/tx_Title"), "#1 fan");
    EXPECT_EQ(game.TextOf("Post2/tx_Desc"), "Thanks for playing");
    // The season 3 and the rank 12 of the message fill the gaps of the translated text.
    EXPECT_EQ(game.TextOf("Post3/tx_Desc"), LanguageCsv::GetString("MAIL_HALL_DESC", 3, 12));

    // Gold has no details to open, while the box of the third message does.
    game.Tap("Post1/Info");
    EXPECT_FALSE(game.Shown("PopupProductInfo"));
    game.Tap("Post3/Info");
    game.Tap("PopupProductInfo/Close");

    const int gold = GoodsManager::Get(Goods::Gold);
    game.Tap("Post1/Get");
    game.WaitUntilGone("Post1");
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), gold + 700);
    // The message has moved into a row that showed an amount.
    EXPECT_EQ(game.TextOf("Post2/tx_Count"), "");
    // Without a reward there is nothing to claim, and the same button deletes the message.
    EXPECT_EQ(game.TextOf("Post2/Get"), LanguageCsv::GetString("DELETE"));
    game.Tap("Post2/Get");
    game.WaitUntilGone("Post2");
    game.Tap("Post4/Get");
    game.WaitFor("PopupRewardBox");
    // Of the four messages 1, 2 and 4 are gone, which leaves the unclaimed box of the third.
    EXPECT_EQ(PostManager::GetActivePost().size(), 1U);
}

TEST(Mail, APostExpiresWhileTheMailboxIsOpen) {
    constexpr int kEnd = ServerProcess::kStartTime + 60;
    Game game;
    game.EnterLobbyAs(
        {}, [](server::Account& account) { account.mailbox = {{.srl = 1, .title = "Soon gone", .endTs = kEnd}}; });
    OpenMailbox(game);
    EXPECT_TRUE(game.Shown("Post1"));
    EXPECT_FALSE(game.Shown("postNone"));
    // The end lies 60 seconds after the server's start, so 62 is enough for the row to go by
    // itself.
    game.WaitUntilGone("Post1", 62);
    // Shows that the row went at its end and not earlier, give or take a second.
    EXPECT_NEAR(SubUtil::GetServerTime(), kEnd, 1);
    LookAt(game, "postNone", "mailbox-empty");
    game.Tap("PopupPostBox/Close");
    game.Tap("TopBar/Menu");
    EXPECT_FALSE(game.Shown("PopupLobbyMenu/PostCount"));
}

TEST(Mail, AClaimThatTheServerRefusesLeavesThePostAndTheGoods) {
    Game game;
    const int srl = game.EnterLobbyAs({}, [](server::Account& account) {
        account.mailbox = {{.srl = 1, .title = "Gold", .rewardId = Goods::Gold, .rewardCount = 50}};
    });
    OpenMailbox(game);
    // The client has loaded its list by now, so it goes on showing a message that the server no
    // longer has, and the claim is bound to be refused.
    game.Accounts().Edit(srl, [](server::Account& account) { account.mailbox.clear(); });
    const int gold = GoodsManager::Get(Goods::Gold);
    game.Tap("Post1/Get");
    game.WaitFor("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("SERVER_ERROR_5001"));
    game.Tap("PopupCheck/Close");
    EXPECT_TRUE(game.Shown("Post1"));
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), gold);
}

TEST(Mail, AHeroOrItsPortraitInTheMailShowsItsGradeAndJoinsTheCollection) {
    Game game;
    game.EnterLobbyAs({}, [](server::Account& account) {
        account.mailbox = {
            {.srl = 1, .title = "Gold", .rewardId = Goods::Gold, .rewardCount = 50},
            {.srl = 2, .title = "A hero", .rewardId = kHero, .rewardCount = 1},
            {.srl = 3, .title = "A portrait", .rewardId = kHeroProfile, .rewardCount = 1},
        };
        account.lastMailSrl = 3;
    });
    OpenMailbox(game);
    LookAt(game, "PopupPostBox", "mailbox-portraits");
    const int heroGrade = CharacterCsv::GetData(kHero).grade;
    // The portrait has an id of its own, which must be turned into that of its hero before the
    // grade can be looked up.
    const int portraitGrade = CharacterCsv::GetData(RewardManager::GetCharacterIdFromProfile(kHeroProfile)).grade;
    EXPECT_EQ(SpriteOf(game, "Post2/sp_Icon"), fmt::format("UI_Atlas/icon_character_{}", heroGrade));
    EXPECT_EQ(SpriteOf(game, "Post3/sp_Icon"), fmt::format("UI_Atlas/icon_profile_{}", portraitGrade));
    EXPECT_EQ(game.TextOf("Post2/tx_Count"), "x1");
    EXPECT_EQ(game.TextOf("Post3/tx_Count"), "x1");
    EXPECT_LT(game.Shown("Post1/sp_Icon")->Size().x, game.Shown("Post2/sp_Icon")->Size().x);
    game.Tap("Post2/Info");
    EXPECT_FALSE(game.Shown("PopupProductInfo"));

    // The hero must be missing here, or finding it after the claim would prove nothing.
    ASSERT_EQ(PlayerManager::FindCharacter(kHero), nullptr);
    game.Tap("Post2/Get");
    AwaitReward(game, "PopupPostBox");
    EXPECT_NE(PlayerManager::FindCharacter(kHero), nullptr);
    // The line before asks the client's copy, this one the account that the server keeps.
    EXPECT_TRUE(game.Accounts().Read(PlayerManager::playerData.srl).characters.contains(kHero));
    game.Tap("Post3/Get");
    AwaitReward(game, "PopupPostBox");
    EXPECT_FALSE(game.Shown("Post3"));
    EXPECT_EQ(PostManager::GetActivePost().size(), 1U);
}

}  // namespace
}  // namespace vorak
