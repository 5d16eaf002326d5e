/*
 * Sends the requests of the Net endpoints to a scripted server and checks the JSON that goes out,
 * the popup a refusal brings, and which callbacks and events follow. Refuse() or Return() sets the
 * answer, a request is sent, and AwaitAnswer() lets the answer arrive. Noting and Watch write to
 * one log, and log.Take() hands over its entries in the order they were heard. Many endpoints read
 * the static managers, so tests fill these before sending.
 */
#include "foundation/BuildSetting.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "net/endpoints/PvPEndpoints.h"
#include "net/endpoints/ShopEndpoints.h"
#include "net/endpoints/StageEndpoints.h"
#include "platform/Settings.h"
#include "player/DungeonManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/ShopManager.h"
#include "support/net/WebClientTest.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Endpoints = ScriptedServerTest;

TEST_F(Endpoints, SendTheirParametersAndShowARefusalWithoutCallingBack) {
    PlayerManager::currentDeck = 2;
    PlayerManager::platform = StorePlatform::WebShop;
    DungeonManager::selectDifficulty = Difficulty::Hard;
    // The dungeon request carries this progress and takes it off the list, which is why the
    // battlefield request after it sends an empty one. The order of these two cases matters.
    MissionManager::li_MissionProgressForSendServer = {{.id = 1001, .count = 4}};
    const Del_Void done = Noting("done");
    const struct {
        Del_Void send;
        // The path, a space and the whole JSON are compared as one string, so the order of the
        // keys counts too. For the profile, the state passed in is turned into the other one: 1 is
        // sent as 2, and 2 as 1.
        const char* request;
    } cases[] = {
        {[&] { NetNoticeBanner::Request(done); }, R"(/common/banner {"platform":2,"language":10,"clientVer":0})"},
        {[&] { NetCharacterProfile::Request(7, 1, done); },
         R"(/play/character/profileState {"characterId":7,"pfstate":2})"},
        {[&] { NetCharacterProfile::Request(7, 2, done); },
         R"(/play/character/profileState {"characterId":7,"pfstate":1})"},
        {[&] { NetCharacterSlotChange::Request(7, 0, done); },
         R"(/play/character/slotChange {"deckIdx":2,"characterId":7,"slotIdx":0})"},
        {[&] { NetDungeonClear::Request({3, true, 70, {}, 9000}, done); },
         R"(/play/game/end {"regionCsvId":3,"isClear":true,"point":70,"reward":[],"missions":[{"id":1001,"count":4}],)"
         R"("difficulty":1,"deckIdx":2,"duration":9000})"},
        {[] { NetBattlefieldClear::Request(true, {1, 2}, {3}); },
         R"(/play/bfPvp/end {"missions":[],"isWin":true,"myDeck":[1,2],"enemyDeck":[3],"monsterID":0})"},
        {[] { NetMarketBuy::Request_Pending(5, "cg=="); },
         R"(/play/market/buyItem {"id":5,"platformType":3,"inAppPaidObj":"cg==","pending":true})"},
        {[] { NetMarketBuy::Request_Xsolla(5); }, R"(/play/market/xsolla/provide {"id":5})"},
        {[] { NetSeasonGetReward::Request(PassTrack::BonusChest, true, nullptr, {}); },
         R"(/play/seasonPass/reward {"rewardType":3,"previous":true})"},
    };
    // One call is enough, as the refusal stays in force for all the cases.
    Refuse(5001);
    for (const auto& c : cases) {
        c.send();
        AwaitAnswer();
        EXPECT_EQ(LastRequest(), c.request);
        EXPECT_EQ(Message(), LanguageCsv::GetString("SERVER_ERROR_5001"));
        // The popup is closed so that the next case reads its own message and not this one.
        ui.Tap("PopupCheck/Close");
    }
    // A single entry here would mean that some endpoint ran its callback despite the refusal.
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(Endpoints, SomeGoOnAfterARefusalAndOneQuits) {
    // This event tells that an answer came, whatever it was, while the callback "renamed" stays
    // silent when the name is refused.
    log.Watch(NetChangeName::answered, "name answered");
    const struct {
        Del_Void send;
        std::vector<std::string> heard;
    } cases[] = {
        {[&] { NetVersionCheck::Request(Noting("version")); }, {}},
        {[&] { NetNoticeBanner::Request(Noting("banners")); }, {}},
        {[&] { NetChangeName::Request("Wren", Noting("renamed")); }, {"name answered"}},
        {[&] { NetDailyProductRefresh::Request(Noting("offers")); }, {"offers"}},
        {[&] { NetTowerEnd::Request(3, 4200, Noting("left the tower")); }, {}},
        {[&] { NetHallEnd::Request(500, Noting("left the hall")); }, {}},
        {[&] { NetCaveClear::Request(true, Noting("left the cave")); }, {"left the cave"}},
        {[&] { NetTutorialEnd::Request(Noting("tutorial")); }, {"quit"}},
    };
    Refuse(5001);
    for (const auto& c : cases) {
        c.send();
        AwaitAnswer();
        // The popup is closed before the log is read, so steps that wait for the player to confirm
        // the message are counted as well.
        ui.Tap("PopupCheck/Close");
        EXPECT_EQ(log.Take(), c.heard);
    }
    // Both requests were refused, yet only the banner request ends up marked as finished.
    EXPECT_FALSE(NetVersionCheck::isEndRequest);
    EXPECT_TRUE(NetNoticeBanner::isEndRequest);
}

TEST_F(Endpoints, ADroppedRequestTakesNothingFromTheOneInFlight) {
    MissionManager::li_MissionProgressForSendServer = {{.id = 1001, .count = 4}};
    NetSync::Request(Noting("first"));
    // No answer has come for the first request yet, so this one and the two clears below are
    // dropped.
    NetSync::Request(Noting("second"));
    NetCaveClear::Request(true);
    EXPECT_FALSE(NetDungeonClear::Request({}));
    AwaitAnswer();
    EXPECT_THAT(log.Take(), ElementsAre("first"));
    // A dropped clear must leave no trace: the cave state stays None, and the mission progress
    // remains on the list for a later request to carry.
    EXPECT_EQ(DungeonManager::isCaveClearState, DungeonManager::CaveRewardCheck::None);
    EXPECT_EQ(MissionManager::li_MissionProgressForSendServer.size(), 1u);
}

TEST_F(Endpoints, AStorePurchaseIsSettledOnlyWhenTheServerIsDoneWithItsReceipt) {
    // The ids run from 1 to 4 in the order of the names, and the cases below refer to them.
    // Product 99 is left out on purpose of the list, to stand for an unknown one.
    for (int id = 0; const auto name : {"rubies", "vorak_season_pass", "vorak_level_pass", "vorak_newuser_package"}) {
        ShopManager::li_Product.push_back(
            std::make_shared<ProductData>(ProductData{.id = ++id, .inAppName = name, .priceType = Goods::Cash}));
    }
    const auto settled = NetMarketBuy::receiptSettled.Connect([&](const auto& name) { log.Note("settled " + name); });
    log.Watch(NetMarketBuy::paymentMade, "paid");
    log.Watch(NetMarketBuy::seasonPassBought, "season");
    log.Watch(NetMarketBuy::levelPassBought, "level");
    log.Watch(NetMarketBuy::newUserPackageBought, "package");
    log.Watch(NetMarketBuy::purchaseMailed, "mailed");
    const struct {
        // Code 0 means success. Codes 6005 and 6007 still settle a store receipt, though nothing
        // counts as paid, while 6001 leaves it unsettled. Web shop purchases settle no receipt
        // with any code used here.
        int product, code;
        bool isWebShop;
        std::vector<std::string> heard;
    } cases[] = {
        {1, 0, false, {"paid", "settled rubies", "mailed"}},
        {2, 0, false, {"paid", "settled vorak_season_pass", "season"}},
        {3, 0, true, {"paid", "level"}},
        {4, 0, true, {"paid", "package", "mailed"}},
        {99, 0, false, {"mailed"}},
        {1, 6005, false, {"settled rubies"}},
        {1, 6007, false, {"settled rubies"}},
        {1, 6005, true, {}},
        {1, 6001, false, {}},
    };
    for (const auto& c : cases) {
        BuildSetting::isXsollasBuild = c.isWebShop;
        c.code == 0 ? Return(Json::object()) : Refuse(c.code);
        NetMarketBuy::Request_Inapp(c.product, "receipt");
        // Sent while the first purchase is in flight, this one must be dropped. Otherwise entries
        // for product 2 could turn up in the log of another case.
        NetMarketBuy::Request_Pending(2, "dropped");
        AwaitAnswer();
        EXPECT_EQ(log.Take(), c.heard) << c.product << " " << c.code;
        // Only 6001 shows the player a message. Its case comes last, so the popup left open
        // hinders no other.
        EXPECT_EQ(ui.Shown("PopupCheck") != nullptr, c.code == 6001);
    }
}

TEST_F(Endpoints, OneQuestAsksForAReviewOrForFeedback) {
    PlayerManager::li_Deck.emplace_back().li_Character.clear();
    // Quest 199 is the counterpart: its reward arrives without a question, so the prompt belongs
    // to quest 200.
    NetQuestGet::Request(199, nullptr, {});
    AwaitAnswer();
    EXPECT_THAT(ui.OpenPopups(), IsEmpty());

    log.Watch(NetQuestGet::reviewPrompted, "prompt");
    const struct {
        // Yes leads to the store and No to the feedback page, whose link also depends on the
        // language.
        const char* firstAnswer;
        int language;
        const char* link;
    } cases[] = {
        {"PopupYesNo/Yes", SystemLanguage::English, "links.storeGoogle"},
        {"PopupYesNo/No", SystemLanguage::English, "links.feedback"},
        {"PopupYesNo/No", SystemLanguage::Korean, "links.feedbackKorean"},
    };
    for (const auto& c : cases) {
        LanguageCsv::SetLanguage(c.language);
        NetQuestGet::Request(200, nullptr, {});
        ui.Tap(c.firstAnswer);
        // The second question uses a popup of the same name. Agreeing to it opens the link that
        // the first answer chose.
        ui.Tap("PopupYesNo/Yes");
        EXPECT_THAT(log.Take(), ElementsAre("prompt", "open " + Settings::GetString(c.link)));
    }
}

}  // namespace
}  // namespace vorak
