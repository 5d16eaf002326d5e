/*
 * Sells real-money products through the mobile store and passes each receipt to the web server. A
 * purchase runs from ShopManager's request signal through BuyProduct to the store, comes back in
 * ProcessPurchase, goes out as a market request, and is confirmed at the store once receiptSettled
 * fires. The one waiting buyer is held in del and awaitedProduct_; a purchase that comes back with
 * no matching buyer is sent as a pending one instead. BuyProduct turns every request away until
 * OnInitialized has run.
 */
#include "services/IAPManager.h"

#include "net/endpoints/ShopEndpoints.h"
#include "platform/Crypto.h"
#include "platform/Log.h"
#include "platform/mobile/Mobile.h"
#include "player/PlayerManager.h"
#include "player/ShopManager.h"
#include "services/Warnings.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupLoading.h"

namespace vorak {
namespace {

std::vector<std::string> StoreProducts() {
    std::vector<std::string> ids;
    for (const ProductPtr& product : ShopManager::li_Product) {
        if (product->priceType == Goods::Cash) ids.push_back(product->inAppName);
    }
    return ids;
}

void ReportPayment(const ProductData& product) {
    const int price = product.price;
    LogAnalyticsEvent("Payment", {{"pvpTrophy", int{PlayerManager::playerSurvivalData.trophy}},
                                  {"normalStageId", int{PlayerManager::playerData.latestStageId_Normal}},
                                  {"ProductId", int{product.id}},
                                  {"KRW", price}});
    Mobile::analytics.LogAttribution(
        "vorak_purchase", {{"currency", "KRW"}, {"revenue", std::to_string(price)}, {"content_id", product.inAppName}});
}

// Purchases left over from an earlier start arrive with no spinner on screen, so a missing or
// inactive one is skipped.
void HideSpinner() {
    if (auto* spinner = PopupLoading::Existing(); spinner && spinner->IsActive()) spinner->Hide();
}

}  // namespace

IAPManager& IAPManager::Instance() {
    static IAPManager instance;
    return instance;
}

IAPManager::IAPManager() {
    connections_.push_back(NetMarketBuy::paymentMade.Connect(ReportPayment));
    connections_.push_back(NetMarketBuy::receiptSettled.Connect(ConfirmPendingPurchase));
    connections_.push_back(ShopManager::storePurchaseRequested.Connect([this](int productId, const std::string& name) {
        // The store knows the product by name and the server by id, so the id travels in the
        // callback until the receipt arrives.
        BuyProduct(name, [productId](const std::string& receipt) { NetMarketBuy::Request_Inapp(productId, receipt); });
    }));
}

void IAPManager::Init() {
    // The flag is set only in OnInitialized, so after a failed start the next call asks the store
    // again.
    if (isInitialized_) return;
    const auto products = StoreProducts();
    for (const std::string& id : products) Log::Info("Store product " + id);
    Mobile::store.Initialize(products, *this);
}

void IAPManager::OnInitialized() {
    isInitialized_ = true;
    bool isComplete = true;
    for (const std::string& id : StoreProducts()) {
        // A missing product is only logged here; BuyProduct tests availability again for the
        // product it is given.
        if (Mobile::store.IsAvailable(id)) continue;
        Log::Info("The store does not sell " + id);
        isComplete = false;
    }
    Log::Info(isComplete ? "The store sells every product" : "The store lacks products");
    NetworkManager::Instance().StartRoutine(DeliverPendingPurchases());
}

Routine IAPManager::DeliverPendingPurchases() {
    // The client carries one request at a time, and the answer needs the lobby.
    const auto canSend = [] {
        return CurrentScene::IsLobby() && SceneLoadManager::isLoadScene && !NetworkManager::Instance().IsBusy();
    };
    do {
        // The wait is repeated before each delivery, because the request for one purchase must be
        // over before the next is handed out.
        co_await WaitUntil(canSend);
    } while (Mobile::store.DeliverNextPending());
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Log::Info("The store did not start: " + reason);
    ShowWarning("INAPP_INIT_FAIL");
}

void IAPManager::BuyProduct(const std::string& inAppName, Del_String onReceipt) {
    // All refusals come before anything is stored, so a refused purchase leaves an earlier waiting
    // buyer in place.
    if (!CheckNetwork()) return;
    if (!isInitialized_) return ShowWarning("INAPP_ERROR_INIT");
    if (!Mobile::store.IsAvailable(inAppName)) return ShowWarning("INAPP_ERROR_NOT_FOUND");
    // Buyer and product are set before the store is called, so that its answer finds them whenever
    // it comes.
    del = std::move(onReceipt);
    awaitedProduct_ = inAppName;
    PopupLoading::Instance().Show();
    Mobile::store.Purchase(inAppName);
}

// The exchange empties del, so a callback is handed out once, and a second answer for the same
// product gets an empty one. An id that does not match leaves the waiting buyer untouched.
Del_String IAPManager::TakeBuyer(const std::string& productId) {
    return productId == awaitedProduct_ ? std::exchange(del, {}) : Del_String{};
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    Log::Info(fmt::format("Purchased {} in transaction {}", purchase.productId, purchase.transactionId));
    const std::string receipt = Crypto::ToBase64(AsBytes(inAppVerifyObject(purchase.receipt)));
    HideSpinner();
    if (const Del_String buyer = TakeBuyer(purchase.productId)) {
        buyer(receipt);
    } else if (const ProductPtr product = ShopManager::FindProductByInAppName(purchase.productId)) {
        // With no callback to supply the catalogue id, it is looked up from the store's name.
        NetMarketBuy::Request_Pending(product->id, receipt);
    } else {
        Log::Warning("The catalogue has no " + purchase.productId + "; its purchase stays pending");
    }
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    // The returned callback is dropped on purpose: the call is there to clear the buyer.
    TakeBuyer(productId);
    HideSpinner();
    PopupCheck::Instance().Show(LanguageCsv::GetString("INAPP_ERROR_FAIL", productId, reason), true);
}

void IAPManager::ConfirmPendingPurchase(const std::string& productId) {
    Mobile::store.ConfirmPendingPurchase(productId);
}

// "Payload" is a string that itself holds JSON, hence the second parse. Its "json" and "signature"
// values are passed on as they stand, and a missing field throws.
std::string IAPManager::inAppVerifyObject(const std::string& receipt) {
    const Json payload = Json::parse(Json::parse(receipt).at("Payload").get<std::string>());
    return Json{{"data", payload.at("json")}, {"signature", payload.at("signature")}}.dump();
}

}  // namespace vorak
