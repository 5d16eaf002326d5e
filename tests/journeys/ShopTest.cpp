/*
 * Buys in the shop through its popups and checks the result on the client and, where it matters,
 * in the server's account. A tap on a product opens PopupProductInfo, whose Yes leads on to the
 * reward box, a question, a notice or the store's payment, depending on the product and on what
 * the player holds. Goods bought with rubies or gold arrive at once, while store purchases come by
 * mail after the payment. Sold-out, limited and expired offers are checked by tapping them and
 * finding no popup. The last test ends the process during a payment and starts the game again on
 * the same installation.
 */
#include "engine/widgets/Button.h"
#include "foundation/BuildSetting.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/ShopEndpoints.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/mobile/Mobile.h"
#include "platform/mobile/ServiceLog.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/ShopManager.h"
#include "support/app/Purchases.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

constexpr int kFeaturedChest = 11;
constexpr int kNewUserPackage = 21;
constexpr int kBundle = 22;
constexpr int kSilverChest = 42;
constexpr int kGoldenChest = 43;
constexpr int kPortraitChest = 44;
constexpr int kHandfulOfRubies = 51;
constexpr int kFreeOffer = 1001;
constexpr int kCardOffer = 1002;
// One of the heroes whose portrait the portrait chest may hold.
constexpr int kKestrel = 200007;

std::string Product(int id) {
    return fmt::format("ShopUI/Product{}", id);
}

void OpenShop(Game& game) {
    game.Tap("BottomBar/Shop");
    game.Run(1);
}

// The cards of a hero are kept as its exp. A hero the player does not own counts as 0, so amounts
// before and after a purchase can be compared even when the purchase brings the hero in.
int CardsOf(int characterId) {
    const CharacterPtr hero = PlayerManager::FindCharacter(characterId);
    return hero ? int{hero->exp} : 0;
}

TEST(Shop, AChestIsPaidWithRubiesAndOpened) {
    Game game;
    game.EnterLobbyAs({.rubies = 300});
    OpenShop(game);
    game.Screenshot("shop");

    // This chest costs more than the 300 rubies held, so it ends in a notice, and the cheaper one
    // below is bought with the rubies untouched.
    Take(game, Product(kGoldenChest));
    game.WaitFor("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("LACK_RUBY"));
    game.PressKey(Key::Back);
    game.Screenshot("shop-chests");

    game.Tap(Product(kSilverChest));
    LookAt(game, "PopupProductInfo", "product-chest");
    game.Tap("PopupProductInfo/Yes");
    game.WaitFor("PopupRewardBox");
    const auto isOpened = [&] { return game.Shown("PopupRewardBoxResult") != nullptr; };
    // Taps on until the summary appears, so the number of cards in the chest need not be known.
    // Sixty taps of half a second bound the wait at about thirty seconds.
    for (int taps = 0; taps < 60 && !game.RunUntil(isOpened, 0.5f); ++taps) game.TapAt({});
    ASSERT_TRUE(isOpened());
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 300 - ShopManager::FindProduct(kSilverChest)->price);
    EXPECT_GT(GoodsManager::Get(Goods::Gold), 0);
}

// A portrait that the player has already would only turn into gold, so the shop asks first, and a refusal costs
// nothing.
TEST(Shop, AChestThatMayHoldAPortraitAlreadyOwnedAsksBeforePaying) {
    Game game;
    game.EnterLobbyAs({.rubies = 900},
                      [](server::Account& account) { account.characters[kKestrel] = {.level = 3, .profileState = 1}; });
    OpenShop(game);
    const int price = ShopManager::FindProduct(kPortraitChest)->price;

    game.Tap(Product(kPortraitChest));
    LookAt(game, "PopupProductInfo", "product-portraits");
    EXPECT_TRUE(game.Shown("PopupProductInfo/tx_ProfileDesc"));
    game.Tap("PopupProductInfo/Yes");
    LookAt(game, "PopupYesNo", "product-portrait-owned");
    EXPECT_EQ(game.TextOf("PopupYesNo/lb_desc"), LanguageCsv::GetString("CHARACTER_PROFILE_BUY_ALARM"));
    game.Tap("PopupYesNo/No");
    game.Run(0.5f);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 900);

    // The same purchase again, this time with Yes: the question returns and the price is paid
    // once.
    Take(game, Product(kPortraitChest));
    game.Tap("PopupYesNo/Yes");
    game.SettleLobby();
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 900 - price);
}

TEST(Shop, TheCountersLeadToTheirSectionsAndTheOddsOpenInTheBrowser) {
    // Declared before the game because the override writes to it by reference.
    std::string opened;
    Game game;
    // Catches the address instead of handing it to a browser.
    Device::overrides.openUrl = [&](const std::string& url) { opened = url; };
    game.EnterLobbyAs({});
    game.Tap("TopBar/Ruby");
    game.Run(1);
    game.Screenshot("shop-rubies");
    // Being shown is not enough: a product further down the list exists as well. It must be
    // scrolled to where a tap can reach it.
    EXPECT_TRUE(Game::IsReachable(game.Shown(Product(kHandfulOfRubies) + "/sp_MainBG")));

    game.Tap("ShopUI/Probability");
    // The odds are pictures with their text drawn in, one for Korean and one for the other
    // languages.
    const bool isKorean = LanguageCsv::currentLanguage == SystemLanguage::Korean;
    EXPECT_THAT(opened, EndsWith(isKorean ? "/Image/percent_ko.png" : "/Image/percent_ENG.png"));
}

TEST(Shop, ADailyOfferIsSoldOnceUntilAnAdvertisementDrawsNewOnes) {
    Game game;
    game.EnterLobbyAs({.gold = 1000});
    OpenShop(game);
    // A copy, as the refreshes below draw new offers into the list while the price and reward of
    // this one are still being compared.
    const DailyProductData offer = *ShopManager::li_Product_Daily.at(1);
    ASSERT_EQ(offer.id, kCardOffer);

    game.Tap(Product(kCardOffer));
    LookAt(game, "PopupProductInfo", "product-hero");
    EXPECT_FALSE(game.Shown("PopupProductInfo/sp_Title"));
    game.Tap("PopupProductInfo/Yes");
    game.SettleLobby();
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), 1000 - offer.price);
    EXPECT_GT(CardsOf(offer.rewardId), 0);

    // Sold for today, so the tap must not even open the product's popup.
    game.Tap(Product(kCardOffer));
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    Take(game, Product(kFreeOffer));
    game.SettleLobby();
    EXPECT_TRUE(game.Shown(Product(kFreeOffer) + "/go_Block"));

    // With three refreshes the label reads (3), (2) and (1), one advertisement for each. After the
    // loop a further tap must offer no advertisement.
    for (int left = GlobalCsv::GetInt("MAX_DAILY_PRODUCT_REFRESH"); left > 0; --left) {
        EXPECT_THAT(game.TextOf("ShopUI/RefreshDaily"), EndsWith(fmt::format("({})", left)));
        game.Tap("ShopUI/RefreshDaily");
        game.WaitFor("PopupAdCard");
        // The advertisement has to play for a while before its card can be closed.
        game.Run(5.5f);
        game.Tap("PopupAdCard/Close");
        game.SettleLobby();
        // The newly drawn offer takes the same place and is no longer blocked as sold.
        EXPECT_FALSE(game.Shown(Product(kCardOffer) + "/go_Block"));
    }
    game.Tap("ShopUI/RefreshDaily");
    game.Run(0.5f);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    game.Screenshot("shop-daily");
}

TEST(Shop, ThePurchaseThatFillsTheMileageUnlocksItsRewardOnce) {
    Game game;
    const int srl = game.EnterLobbyAs({.rubies = 300},
                                      [](server::Account& account) { account.purchases[kFeaturedChest].count = 4; });
    const ProductPtr chest = ShopManager::FindProduct(kFeaturedChest);
    const std::string claim = Product(kFeaturedChest) + "/MileageGet";
    OpenShop(game);
    // At 4 of 5 the claim must do nothing.
    game.Tap(claim);
    game.Run(0.5f);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());

    // Names the background, since the product also holds the button for the mileage reward.
    Take(game, Product(kFeaturedChest) + "/sp_MainBG");
    game.SettleLobby();
    EXPECT_EQ(game.TextOf(Product(kFeaturedChest) + "/Mileage"), "5 / 5");
    // Counted after the chest has been opened, because the chest may hold cards of the same hero,
    // which would otherwise pass for the reward.
    const int cards = CardsOf(chest->mileageRewardId);
    game.Tap(claim);
    game.SettleLobby();
    EXPECT_GT(CardsOf(chest->mileageRewardId), cards);
    EXPECT_TRUE(game.Accounts().Read(srl).purchases.at(kFeaturedChest).mileageClaimed);
    EXPECT_EQ(game.TextOf(claim), LanguageCsv::GetString("COMPLETE"));

    game.Tap(claim);
    game.Run(0.5f);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    game.Screenshot("shop-mileage");
}

TEST(Shop, LimitsAndTimeWindowsCloseOffers) {
    Game game;
    game.EnterLobbyAs({}, [](server::Account& account) {
        // The bundle may be bought three times, so the account starts at its limit.
        account.purchases[kBundle].count = 3;
        // Still open for an hour, so that the package is listed when the shop opens.
        account.newUserPackageEndTs = ServerProcess::kStartTime + 3600;
    });
    OpenShop(game);
    game.Tap(Product(kBundle));
    game.Run(0.5f);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    EXPECT_EQ(game.TextOf(Product(kBundle) + "/go_BuyRemain"), "3/3");
    game.Screenshot("shop-specials");

    ASSERT_TRUE(game.Shown(Product(kNewUserPackage)));
    // Moves the end to a second from now on the client alone. The offer then has to vanish by
    // itself while the shop stays open.
    ShopManager::newUserPackageEndTs = SubUtil::GetServerTime() + 1;
    game.Run(2.5f);
    EXPECT_FALSE(game.Shown(Product(kNewUserPackage)));
}

TEST(Shop, AStorePurchaseArrivesByMailWithItsFirstPurchaseBonus) {
    Game game;
    const int srl = game.EnterLobbyAs({});
    const std::size_t mails = game.Accounts().Read(srl).mailbox.size();
    OpenShop(game);
    game.Tap(Product(kHandfulOfRubies));
    LookAt(game, "PopupProductInfo", "product-rubies");
    EXPECT_TRUE(game.Shown("PopupProductInfo/tx_FirstBuyDesc"));
    game.Tap("PopupProductInfo/Yes");
    game.WaitFor("PopupStorePayment");
    game.Run(0.5f);
    game.Screenshot("store-payment");
    game.Tap("PopupStorePayment/Pay");
    LookAt(game, "PopupBuyComplete", "purchase-complete");
    // The purchase and its first-purchase bonus come as two separate mails.
    EXPECT_EQ(game.Accounts().Read(srl).mailbox.size(), mails + 2);
    game.Tap("PopupBuyComplete/Post");
    game.Tap(fmt::format("PopupPostBox/Post{}/Get", game.Accounts().Read(srl).mailbox.back().srl));
    EXPECT_TRUE(game.RunUntil([] { return GoodsManager::Get(Goods::Ruby) > 0; }));
    game.SettleLobby();

    // The client has settled the payment with the store, so it will not be delivered again at the
    // next start.
    EXPECT_THAT(DesktopAppStore::Pending(), IsEmpty());
    EXPECT_FALSE(game.Shown(Product(kHandfulOfRubies) + "/tx_FirstBonus"));
    game.Tap(Product(kHandfulOfRubies));
    game.WaitFor("PopupProductInfo");
    EXPECT_FALSE(game.Shown("PopupProductInfo/tx_FirstBuyDesc"));

    game.Tap("PopupProductInfo/Yes");
    game.Tap("PopupStorePayment/Pay");
    game.Tap("PopupBuyComplete/Post");
    // Taken before the mail is claimed, as the purchase itself adds no rubies until then.
    const int rubies = GoodsManager::Get(Goods::Ruby);
    game.Tap(fmt::format("PopupPostBox/Post{}/Get", game.Accounts().Read(srl).lastMailSrl));
    EXPECT_TRUE(game.RunUntil([rubies] { return GoodsManager::Get(Goods::Ruby) > rubies; }));
}

// The web shop takes the money outside the game, so the game leaves the phone's store alone.
TEST(Shop, TheWebShopBuildNamesItselfAndNeverOpensTheStore) {
    // Set before the game is created, because the login already reports the platform and picks the
    // name of its event.
    BuildSetting::isXsollasBuild = true;
    Game game;
    game.EnterLobbyAs({});
    EXPECT_EQ(PlayerManager::platform, StorePlatform::WebShop);
    const std::string sent = Files::Read(ServiceLog::File()).value();
    EXPECT_THAT(sent, testing::HasSubstr("event Logined_x"));
    // The space at the end matters: without it the text would also be found in Logined_x.
    EXPECT_THAT(sent, testing::Not(testing::HasSubstr("event Logined ")));

    OpenShop(game);
    const ProductPtr rubies = ShopManager::FindProduct(kHandfulOfRubies);
    ASSERT_NE(rubies, nullptr);
    EXPECT_FALSE(Mobile::store.IsAvailable(rubies->inAppName));
    game.Tap(Product(kHandfulOfRubies));
    game.Tap("PopupProductInfo/Yes");
    game.Run(2);
    EXPECT_FALSE(game.Shown("PopupStorePayment"));
    EXPECT_THAT(DesktopAppStore::Pending(), IsEmpty());
}

// The parameter: whether the server had booked the purchase when the game died.
class InterruptedPurchase : public testing::TestWithParam<bool> {};

// The first game runs in a child process that ends in the middle of the payment, and a second one
// starts on the same installation. Whichever side had recorded the purchase by then, the player
// must receive it once.
TEST_P(InterruptedPurchase, ArrivesExactlyOnceAfterARestart) {
    const bool wasBooked = GetParam();
    constexpr int kSrl = 1;
    Installation installation;
    // Counts the mails that carry the bundle's reward. It looks the product up in the loaded shop,
    // so it may be called only after the second game has entered the lobby.
    const auto deliveries = [&] {
        return std::ranges::count(installation.accounts.Read(kSrl).mailbox,
                                  int{ShopManager::FindProduct(kBundle)->gachaId}, &server::Mail::rewardId);
    };

    ChildRun killed([&] {
        Game game(installation);
        ASSERT_EQ(game.EnterLobbyAs({}), kSrl);
        OpenShop(game);
        Take(game, Product(kBundle));
        // The process ends inside a frame: right after the payment, or with the server's answer half read.
        Signal<>& paid = game.WaitFor("PopupStorePayment/Pay")->As<Button>()->clicked;
        // Picks the moment of the end: the click on Pay, before the server has heard of it, or the
        // server's answer reporting the changed purchases.
        const Connection end = (wasBooked ? AnswerEvents::purchasesChanged : paid).Connect([] {
            // Ends at once, without destructors or a regular shutdown, as a killed app would. The
            // exit code carries earlier failures of the child over to the parent.
            std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        });
        game.Tap("PopupStorePayment/Pay");
        game.Run(5);
        // Reached only if the chosen signal did not fire, in which case the restart would prove
        // nothing.
        FAIL() << "the game outlived its purchase";
    });
    ASSERT_TRUE(killed.Succeeded());
    // In both cases the store still holds the payment, because the client had no chance to finish
    // it.
    ASSERT_EQ(DesktopAppStore::Pending().size(), 1u);
    EXPECT_EQ(installation.accounts.Read(kSrl).purchases.contains(kBundle), wasBooked);

    Game game(installation);
    // Goes in through the start button and not EnterLobbyAs, so the account stays as the first
    // game left it.
    game.TapStart();
    ASSERT_TRUE(game.RunUntil([] { return DesktopAppStore::Pending().empty(); }));
    game.SettleLobby();
    // If the server had booked the purchase already, the payment handed in again must not send a
    // second mail. If it had not, this is where the purchase first arrives.
    EXPECT_EQ(deliveries(), 1);
    EXPECT_EQ(ShopManager::GetPurchaseHistory(kBundle).count, 1);
}

INSTANTIATE_TEST_SUITE_P(Shop, InterruptedPurchase, testing::Bool());

}  // namespace
}  // namespace vorak
