/*
 * Carries out purchases and books their results. Products paid with game goods go through Claim,
 * Apply and Finish, while store and web shop purchases go through Deliver and are answered in
 * Response_Inapp. Both ways remember the product in the static productID, since the answer
 * handlers look it up there. For store purchases the error code decides whether the goods are
 * booked, the receipt is merely settled, or the error is reported.
 */
#include "net/endpoints/ShopEndpoints.h"

#include "foundation/BuildSetting.h"
#include "player/PlayerManager.h"
#include "player/ShopManager.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

constexpr auto kWebShopApi = "play/market/xsolla/provide";
// With these codes the server has dealt with the receipt for good, so the store must not offer it again.
constexpr int kReceiptHonoured = 6005;
constexpr int kReceiptClosed = 6007;

Json ReceiptParameters(int productId, const std::string& receipt) {
    return {{"id", productId}, {"platformType", PlayerManager::platform}, {"inAppPaidObj", receipt}};
}

void ParsePurchase(const Json& result) {
    ShopManager::ParseMarketDaily(result);
    ShopManager::ParsePurchaseHistory(result);
    AnswerEvents::purchasesChanged.Emit();
}

// A null product counts as not paid with money, which lets callers pass the result of FindProduct
// unchecked and dereference it after a true answer.
bool IsPaidWithMoney(const ProductPtr& product) {
    return product && product->priceType == Goods::Cash;
}

// Does nothing for an unknown product, for one paid with game goods, or in the web shop build.
void SettleReceipt(const ProductPtr& product) {
    if (IsPaidWithMoney(product) && !BuildSetting::isXsollasBuild)
        NetMarketBuy::receiptSettled.Emit(product->inAppName);
}

void CelebratePass(const Signal<>& passBought) {
    NetMarketBuy::Del_Response();
    SoundManager::Instance().PlayEFX("snd_buy_pass");
    passBought.Emit();
}

}  // namespace

void NetMarketBuy::Request(int productId, Node* parent, Vec2 start) {
    // When the claim is not started, productID keeps its value, because the answer to an earlier
    // request may still need it.
    if (!Claim(Json{{"id", productId}}, parent, start)) return;
    productID = productId;
    isPending = false;
}

void NetMarketBuy::Apply(const Json& result) {
    ParseRewardedAccount(result);
    ParsePurchase(result);
    LogAnalyticsEvent("ShopBuy", {{"ProductId", productID}});
}

void NetMarketBuy::Finish(const Json& result) {
    if (!isPending) ClaimEndpoint::Finish(result);
}

void NetMarketBuy::Request_Inapp(int productId, const std::string& receipt) {
    Deliver(api, productId, ReceiptParameters(productId, receipt), false);
}

void NetMarketBuy::Request_Pending(int productId, const std::string& receipt) {
    Json parameters = ReceiptParameters(productId, receipt);
    parameters["pending"] = true;
    Deliver(api, productId, std::move(parameters), true);
}

void NetMarketBuy::Request_Xsolla(int productId) {
    Deliver(kWebShopApi, productId, {{"id", productId}}, false);
}

void NetMarketBuy::Request_XsollaPending(int productId) {
    Deliver(kWebShopApi, productId, {{"id", productId}, {"pending", true}}, false);
}

void NetMarketBuy::Deliver(const char* path, int productId, Json parameters, bool pending) {
    // The fields change only once the request has started, for the same reason as in Request.
    if (!NetworkManager::Instance().StartWebRequest(path, std::move(parameters), Response_Inapp)) return;
    productID = productId;
    isPending = pending;
}

void NetMarketBuy::Response_Inapp(const RequestData& request, const Json& result) {
    switch (request.errorCode) {
        case 0: return Delivered(result);
        case kReceiptHonoured:
        // A receipt with one of these codes is settled without going through Delivered, so no
        // payment is logged or announced a second time. Other errors leave the receipt unsettled.
        case kReceiptClosed: return SettleReceipt(ShopManager::FindProduct(productID));
        default: return Refused(request.errorCode);
    }
}

void NetMarketBuy::Delivered(const Json& result) {
    ParsePurchase(result);
    const ProductPtr product = ShopManager::FindProduct(productID);
    if (IsPaidWithMoney(product)) {
        LogAnalyticsEvent("ShopBuy", {{"ProductId", productID}});
        paymentMade.Emit(*product);
    }
    // Settled only after the purchase data has been parsed and the payment announced, since the
    // store may finish the purchase from here on.
    SettleReceipt(product);

    const std::string inAppName = product ? product->inAppName : "";
    // Both passes return early, so purchaseMailed is not emitted for them.
    if (inAppName == ShopManager::INAPPNAME_SEASON_PASS) return CelebratePass(seasonPassBought);
    if (inAppName == ShopManager::INAPPNAME_LEVEL_PASS) return CelebratePass(levelPassBought);
    // There is no return in this branch: the package emits its own signal and then purchaseMailed
    // as well.
    if (inAppName == ShopManager::INAPPNAME_NEWUSER_PACKAGE) {
        Del_Response();
        ShopManager::ParseNewUserPackage(result);
        newUserPackageBought.Emit();
    }
    purchaseMailed.Emit();
}

void NetGoodsBuy::Request(int goodsType, Del_Void onSuccess) {
    Send(Json{{"resType", goodsType}}, std::move(onSuccess));
}

void NetGoodsBuy::Apply(const Json& result) {
    ParseAccount(result);
    AnswerEvents::rubiesPaid.Emit(true);
}

void NetGoodsBuy_AD::Request(int goodsType, Del_Void onSuccess) {
    Send(Json{{"resType", goodsType}}, std::move(onSuccess));
}

void NetMileageGet::Request(int productId, Node* parent, Vec2 start) {
    Claim(Json{{"id", productId}}, parent, start);
}

void NetMileageGet::Apply(const Json& result) {
    ParseRewardedAccount(result);
    ShopManager::ParsePurchaseHistory(result);
    AnswerEvents::purchasesChanged.Emit();
}

void NetDailyProductRefresh::Apply(const Json& result) {
    // The list is emptied first so that the old offers do not stay beside the new ones.
    // ParsePurchase uses the same parser without emptying the list.
    ShopManager::li_Product_Daily.clear();
    ShopManager::ParseMarketDaily(result);
}

void NetDailyProductRefresh::Refused(int errorCode) {
    Endpoint::Refused(errorCode);
    // Callers must not take the callback as proof that new offers have arrived.
    RunOnSuccess();
}

}  // namespace vorak
