#include "ServerTest.h"
#include "platform/Crypto.h"

namespace vorak::server {
namespace {

class Shopping : public ServerTest {
protected:
    const Product& FindProduct(const std::function<bool(const Product&)>& matches) const {
        const auto& products = world.GetCatalogue().shop.products;
        return products.at(std::ranges::find_if(products, matches) - products.begin());
    }
    static Json Paid(const Product& product, const std::string& orderId) {
        return {{"id", product.id}, {"inAppPaidObj", ApiClient::ReceiptFor(product.inAppName, orderId)}};
    }

    const Product& rubyPack = FindProduct([](const Product& product) { return product.tabType == ShopTabType::Ruby; });
    const Product& seasonPass =
        FindProduct([](const Product& product) { return product.inAppName == kSeasonPassProduct; });
};

TEST_F(Shopping, AReceiptIsHonouredOnceAndOnlyForItsProduct) {
    Become({});
    Json otherProduct = Paid(rubyPack, "order-1");
    otherProduct["id"] = seasonPass.id;
    const Json forged{{"data", Json{{"orderId", "order-1"}, {"productId", rubyPack.inAppName}}.dump()},
                      {"signature", "trust me"}};
    for (const Json& params :
         {otherProduct, Json{{"id", rubyPack.id}}, Json{{"id", rubyPack.id}, {"inAppPaidObj", "?"}},
          Json{{"id", rubyPack.id}, {"inAppPaidObj", Crypto::ToBase64(AsBytes(forged.dump()))}}}) {
        ExpectRefused(ErrorCode::InvalidReceipt, "play/market/buyItem", params);
    }
    player.Call("play/market/buyItem", Paid(rubyPack, "order-1"));
    ExpectRefused(ErrorCode::ReceiptAlreadyHonoured, "play/market/buyItem", Paid(rubyPack, "order-1"));
    Become({.channelId = "another"});
    ExpectRefused(ErrorCode::ReceiptAlreadyHonoured, "play/market/buyItem", Paid(rubyPack, "order-1"));
}

TEST_F(Shopping, StorePurchasesArriveAsMailButAPassWorksAtOnce) {
    RewardGachaCsv::data[rubyPack.gachaId].gachaValue = {{kRubyBox}};
    Become({});
    player.Call("play/market/buyItem", Paid(seasonPass, "order-1"));
    EXPECT_EQ(player.global["season"]["isBuySeasonPath"], 1);
    EXPECT_TRUE(player.global["posts"].empty());
    ExpectRefused(ErrorCode::AlreadyBought, "play/market/buyItem", Paid(seasonPass, "order-2"));

    for (const char* order : {"order-3", "order-4"}) player.Call("play/market/buyItem", Paid(rubyPack, order));
    EXPECT_EQ(Have("ruby"), 0);
    const Json posts = player.global["posts"];
    for (const Json& post : posts) player.Call("play/posts/open", {{"srl", post["srl"]}});
    EXPECT_EQ(Have("ruby"), 20 + rubyPack.firstBuyBonus);
    EXPECT_EQ(player.global["events"]["rubyCharge"]["value"], Have("ruby"));
    ExpectRefused(ErrorCode::NothingToClaim, "play/posts/open", {{"srl", posts[0]["srl"]}});
}

TEST_F(Shopping, MileageIsEarnedByPaidPurchasesAndClaimedOnce) {
    const Product& chest = FindProduct([](const Product& product) { return product.mileagePoint > 0; });
    RewardGachaCsv::data[chest.gachaId].gachaValue = {{kGoldBox}};
    Become({.rubies = chest.price * chest.mileagePoint});
    const Json id{{"id", chest.id}};
    for (int i = 0; i < chest.mileagePoint; ++i) {
        ExpectRefused(ErrorCode::NothingToClaim, "play/market/getMileage", id);
        player.Call("play/market/buyItem", id);
    }
    ExpectRefused(ErrorCode::LackOfRuby, "play/market/buyItem", id);
    const Json claimed = player.Call("play/market/getMileage", id);
    EXPECT_EQ(claimed["reward"]["character"][0]["characterId"], chest.mileageRewardId);
    EXPECT_EQ(claimed["purchaseHist"][0]["hasMileage"], false);
    ExpectRefused(ErrorCode::NothingToClaim, "play/market/getMileage", id);
}

TEST_F(Shopping, ADailyOfferSellsOnceUntilTheListIsRefreshed) {
    SetGlobals({{"MAX_DAILY_PRODUCT_REFRESH", "1"}});
    Become({.gold = 50000});
    const Json offer = Find(player.global["dailyProducts"], "priceType", Goods::Gold);
    const Json id{{"id", offer["id"]}};
    EXPECT_EQ(player.Call("play/market/buyItem", id)["reward"]["character"][0]["characterId"], offer["rewardId"]);
    EXPECT_EQ(Have("gold"), 50000 - offer["price"].get<int>());
    ExpectRefused(ErrorCode::LimitReached, "play/market/buyItem", id);

    const Json refreshed = player.Call("play/ads/dailyProduct/refresh");
    EXPECT_EQ(Find(refreshed["dailyProducts"], "id", offer["id"])["buyCnt"], 0);
    ExpectRefused(ErrorCode::LimitReached, "play/ads/dailyProduct/refresh");
}

TEST_F(Shopping, RefillsCostWhatTheTablesSay) {
    SetGlobals({{"TOKEN_BUY_COST", "10,30"}, {"MAX_TOKEN", "2"}, {"AD_DAILY_LIMIT_GOLDKEY", "1"}});
    Become({.rubies = 100});
    for (int left : {90, 60, 30}) {
        player.Call("play/market/buyResource", {{"resType", Goods::Token}});
        EXPECT_EQ(Have("ruby"), left);
    }
    EXPECT_EQ(Have("token"), 8);
    ExpectRefused(ErrorCode::BadRequest, "play/market/buyResource", {{"resType", Goods::Ruby}});
    ExpectRefused(ErrorCode::BadRequest, "play/ads/chargeRes", {{"resType", Goods::Token}});
    // One on each side of the device's midnight.
    for (int i = 0; i < 2; ++i) player.Call("play/ads/chargeRes", {{"resType", Goods::GoldKey}});
    ExpectRefused(ErrorCode::LimitReached, "play/ads/chargeRes", {{"resType", Goods::GoldKey}});
}

}  // namespace
}  // namespace vorak::server
