/*
 * Sells from the shop and refills goods. BuyItem sends a request down one of three paths: a daily
 * offer, a product paid for in a store, or one paid with goods from the account. Catalogue
 * products of both kinds pass through CountPurchase, whose count enforces the limit, decides the
 * first-buy bonus and later feeds the mileage reward. Purchases, mileage claims and refreshed
 * offers answer with ShopState, while refills add goods and return nothing special.
 */
#include "server/endpoints/Endpoints.h"
#include "server/rules/Goals.h"
#include "server/rules/Lifecycle.h"
#include "server/rules/Wallet.h"
#include "server/store/Store.h"
#include "server/wire/Receipt.h"
#include "server/wire/Records.h"
#include "tables/Formulas.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

constexpr std::size_t kMaxReceiptBytes = 4096;
// The client counts advertisements by the device's date, and two of those can overlap one of the server's days.
constexpr int kDeviceDaysPerDay = 2;

const Product& NamedProduct(const Visit& visit, const Params& params) {
    const Product* product = visit.catalogue.FindProduct(params.Int("id"));
    Require(product != nullptr, ErrorCode::NotOnSale);
    return *product;
}

Json ShopState(const Account& account) {
    return {{"purchaseHist", wire::PurchaseHistory(account)},
            {"dailyProductRefreshCount", CountOf(account.day.deeds, Deed::RefreshDailyOffers)},
            {"dailyProducts", wire::DailyOffers(account)},
            {"nuPackageTime", account.newUserPackageEndTs}};
}

// Counts the purchase, and returns the rubies that it earns as the first.
int CountPurchase(Account& account, const Product& product, ErrorCode beyondLimit) {
    // Indexing creates the entry on a first purchase. A limit of 0 means no limit; with a limit of
    // 3, the third purchase passes as 2 < 3 and the fourth is refused.
    int& count = account.purchases[product.id].count;
    Require(product.buyCountLimit == 0 || count < product.buyCountLimit, beyondLimit);
    return ++count == 1 ? product.firstBuyBonus : 0;
}

void BuyDailyOffer(Visit& visit, DailyOffer& offer) {
    Require(!offer.bought, ErrorCode::LimitReached);
    Spend(visit, offer.priceType, offer.price);
    offer.bought = true;
    Grant(visit, offer.rewardId, offer.rewardCount);
    Record(visit.account, Deed::BuyDailyOffer);
}

void BuyWithGoods(Visit& visit, const Product& product) {
    // The start is included and the end is not. An endTime of 0 means that there is no window, and
    // startTime is then ignored.
    const bool inWindow = product.endTime == 0 || (product.startTime <= visit.now && visit.now < product.endTime);
    Require(product.isActive && inWindow, ErrorCode::NotOnSale);
    const int bonus = CountPurchase(visit.account, product, ErrorCode::LimitReached);
    Spend(visit, product.priceType, product.price);
    OpenBox(visit, product.gachaId);
    Grant(visit, Goods::Ruby, bonus);
}

void UnlockPass(PassTracks& pass) {
    Require(!pass.premium, ErrorCode::AlreadyBought);
    pass.premium = true;
}

// The money is paid by now, so a sale that has ended meanwhile is no reason to refuse.
void DeliverStorePurchase(Visit& visit, const Product& product, const Params& params) {
    Account& account = visit.account;
    Require(params.Has("inAppPaidObj"), ErrorCode::InvalidReceipt);
    const auto receipt = Receipt::Read(params.Text("inAppPaidObj", kMaxReceiptBytes));
    // The receipt has to name the product that was asked for, so a payment for one product cannot
    // deliver another.
    Require(receipt && receipt->productId == product.inAppName, ErrorCode::InvalidReceipt);
    // The order id is stored here and one already stored is refused, so that sending the same
    // receipt again delivers nothing.
    Require(visit.store.RecordReceipt(receipt->orderId), ErrorCode::ReceiptAlreadyHonoured);
    const int bonus = CountPurchase(account, product, ErrorCode::AlreadyBought);

    // The two passes are unlocked at once and leave here without any mail. The new-user product
    // ends its own offer and still goes on to be mailed.
    if (product.inAppName == kSeasonPassProduct) return UnlockPass(account.pass.tracks);
    if (product.inAppName == kLevelPassProduct) return UnlockPass(account.levelPass);
    if (product.inAppName == kNewUserProduct) account.newUserPackageEndTs = 0;
    const PostType type = params.Has("pending") ? PostType::Pending : PostType::InappBuy;
    // The box is mailed, not opened. OpenMail recognises the type and counts the rubies found in
    // it toward the ruby event.
    SendMail(visit, type, "MAIL_PURCHASE", {.rewardId = product.gachaId, .rewardCount = 1});
    if (bonus > 0) SendMail(visit, type, "MAIL_FIRST_PURCHASE", {.rewardId = Goods::Ruby, .rewardCount = bonus});
}

Json BuyItem(Visit& visit, const Params& params) {
    auto& offers = visit.account.day.offers;
    // Daily offers are searched first, so an id found there wins over a catalogue product with the
    // same id.
    if (const auto offer = std::ranges::find(offers, params.Int("id"), &DailyOffer::id); offer != offers.end()) {
        BuyDailyOffer(visit, *offer);
    } else if (const Product& product = NamedProduct(visit, params); product.priceType == Goods::Cash) {
        DeliverStorePurchase(visit, product, params);
    } else {
        BuyWithGoods(visit, product);
    }
    Record(visit.account, Deed::BuyInShop);
    return ShopState(visit.account);
}

// No web shop reports its payments to this server, so there is never one to deliver.
Json ProvideWebShopItem(Visit&, const Params&) {
    throw Refusal(ErrorCode::InvalidReceipt);
}

Json ClaimMileage(Visit& visit, const Params& params) {
    const Product& product = NamedProduct(visit, params);
    Purchase& purchase = visit.account.purchases[product.id];
    // Without the check for mileagePoint > 0, a product that has no mileage would pass with no
    // purchase at all. The reward is paid once per product, however many purchases follow.
    Require(product.mileagePoint > 0 && purchase.count >= product.mileagePoint && !purchase.mileageClaimed,
            ErrorCode::NothingToClaim);
    purchase.mileageClaimed = true;
    Grant(visit, product.mileageRewardId, product.mileageRewardCount);
    return ShopState(visit.account);
}

int RefillPrice(const Account& account, int goodsId) {
    switch (goodsId) {
        case Goods::Stamina: return GlobalCsv::GetInt("STAMINA_RECOVER_FEE");
        case Goods::GoldKey: return GlobalCsv::GetInt("GOLDKEY_RECOVER_FEE");
        case Goods::Ticket: return GlobalCsv::GetInt("TICKET_RECOVER_FEE");
        // The price depends on the refills already made today, so RefillForRubies charges before
        // it raises that count.
        case Goods::Token: return TokenRecoverCost(account.day.tokenRefills);
        default: throw Refusal(ErrorCode::BadRequest);
    }
}

// A refill adds the full amount, so that what was left is not lost.
Json RefillForRubies(Visit& visit, const Params& params) {
    const int goodsId = params.Int("resType");
    // The price is worked out before Spend runs, so goods that cannot be refilled are refused
    // before any rubies go.
    Spend(visit, Goods::Ruby, RefillPrice(visit.account, goodsId));
    if (goodsId == Goods::Token) ++visit.account.day.tokenRefills;
    Deposit(visit, goodsId, FullAmount(visit.account, goodsId));
    return {};
}

Json RefillForAd(Visit& visit, const Params& params) {
    const int goodsId = params.Int("resType", Goods::Stamina, Goods::GoldKey);
    const int limit =
        GlobalCsv::GetInt(goodsId == Goods::Stamina ? "AD_DAILY_LIMIT_STAMINA" : "AD_DAILY_LIMIT_GOLDKEY");
    // Raised before it is compared, and kept separately for each kind of goods: with a limit of 3,
    // the sixth refill passes and the seventh is refused.
    Require(++visit.account.day.adRefills[goodsId] <= limit * kDeviceDaysPerDay, ErrorCode::LimitReached);
    Deposit(visit, goodsId, FullAmount(visit.account, goodsId));
    return {};
}

Json RefreshDailyOffers(Visit& visit, const Params&) {
    DayRecord& day = visit.account.day;
    Require(CountOf(day.deeds, Deed::RefreshDailyOffers) < GlobalCsv::GetInt("MAX_DAILY_PRODUCT_REFRESH"),
            ErrorCode::LimitReached);
    // Replaces the whole list, and the bought flags of the old offers go with it.
    day.offers = DrawDailyOffers(visit.catalogue.shop);
    Record(visit.account, Deed::RefreshDailyOffers);
    return ShopState(visit.account);
}

}  // namespace

Endpoints ShopEndpoints() {
    return {{"play/market/buyItem", BuyItem},         {"play/market/xsolla/provide", ProvideWebShopItem},
            {"play/market/getMileage", ClaimMileage}, {"play/market/buyResource", RefillForRubies},
            {"play/ads/chargeRes", RefillForAd},      {"play/ads/dailyProduct/refresh", RefreshDailyOffers}};
}

}  // namespace vorak::server
