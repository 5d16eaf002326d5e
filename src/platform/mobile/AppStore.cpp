/*
 * Runs purchases against a JSON file that holds what is paid and not yet confirmed, and reads it
 * anew for each question. Initialize comes first, since it stores the listener that later answers
 * go to. A payment accepted through PaymentAnswered adds a purchase, and ConfirmPendingPurchase
 * takes it out.
 */
#include "platform/mobile/AppStore.h"

#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/WallClock.h"

namespace vorak {
namespace {

std::filesystem::path PendingFile() {
    return Paths::Data() / "pending-purchases.json";
}

void Save(const std::vector<StorePurchase>& purchases) {
    Json list = Json::array();
    for (const auto& purchase : purchases) {
        list.push_back({{"productId", purchase.productId},
                        {"transactionId", purchase.transactionId},
                        {"receipt", purchase.receipt}});
    }
    Files::Write(PendingFile(), list.dump(), Files::Access::OwnerOnly);
}

StorePurchase Issue(const std::string& productId) {
    const std::string orderId = Crypto::NewGuid();
    const auto now = std::chrono::floor<std::chrono::milliseconds>(WallClock::Now()).time_since_epoch();
    // The signature covers this exact text, so it is nested as a string, not as an object. A
    // reader parses the receipt, then "Payload", then "json".
    const std::string data = Json{{"orderId", orderId}, {"productId", productId}, {"purchaseTime", now.count()}}.dump();
    // No money moves, so the signature is a mere checksum.
    const Json payload{{"json", data}, {"signature", Crypto::Sha256(data)}};
    return {productId, orderId,
            Json{{"Store", "Desktop"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump()};
}

}  // namespace

std::vector<StorePurchase> DesktopAppStore::Pending() {
    std::vector<StorePurchase> purchases;
    try {
        // A missing file counts as an empty list.
        for (const Json& entry : Json::parse(Files::Read(PendingFile()).value_or("[]"))) {
            purchases.push_back({entry.at("productId"), entry.at("transactionId"), entry.at("receipt")});
        }
    } catch (const Json::exception&) {
        // Entries read before the damaged one are still returned; text that does not parse at all
        // gives an empty list.
        Log::Warning("The list of pending purchases is damaged.");
    }
    return purchases;
}

std::optional<StorePurchase> DesktopAppStore::PendingOf(const std::string& productId) {
    const auto pending = Pending();
    const auto found = std::ranges::find(pending, productId, &StorePurchase::productId);
    return found == pending.end() ? std::nullopt : std::optional(*found);
}

void DesktopAppStore::Initialize(const std::vector<std::string>& productIds, AppStoreListener& listener) {
    listener_ = &listener;
    if (failsToInitialize) return MainThread::Post([this] { listener_->OnInitializeFailed("PurchasingUnavailable"); });
    products_ = {productIds.begin(), productIds.end()};
    // A repeated initialisation must not queue a product twice.
    undelivered_.clear();
    for (const auto& purchase : Pending()) undelivered_.push_back(purchase.productId);
    MainThread::Post([this] { listener_->OnInitialized(); });
}

void DesktopAppStore::Purchase(const std::string& productId) {
    // A product that is paid for and not yet confirmed cannot be bought again; its purchase is offered once more.
    if (const auto pending = PendingOf(productId)) {
        MainThread::Post([this, purchase = *pending] { listener_->ProcessPurchase(purchase); });
    } else {
        paymentRequested.Emit(productId);
    }
}

void DesktopAppStore::PaymentAnswered(const std::string& productId, bool accepted) {
    if (!accepted) {
        MainThread::Post([=, this] { listener_->OnPurchaseFailed(productId, "Cancelled"); });
        return;
    }
    auto pending = Pending();
    pending.push_back(Issue(productId));
    // Saved before it is reported, so that a confirmation from within ProcessPurchase finds it in
    // the file.
    Save(pending);
    MainThread::Post([this, purchase = pending.back()] { listener_->ProcessPurchase(purchase); });
}

void DesktopAppStore::ConfirmPendingPurchase(const std::string& productId) {
    auto pending = Pending();
    // Removes every pending purchase of the product; an unknown id leaves the list as it was.
    std::erase_if(pending, [&](const StorePurchase& purchase) { return purchase.productId == productId; });
    Save(pending);
}

bool DesktopAppStore::DeliverNextPending() {
    while (!undelivered_.empty()) {
        // The queue holds ids alone, so a purchase confirmed since then is skipped: with A and B
        // queued and A confirmed, the first call delivers B.
        const auto purchase = PendingOf(undelivered_.front());
        // Popped before the listener runs, so a nested call moves on to the next product.
        undelivered_.pop_front();
        if (!purchase) continue;
        listener_->ProcessPurchase(*purchase);
        return true;
    }
    return false;
}

}  // namespace vorak
