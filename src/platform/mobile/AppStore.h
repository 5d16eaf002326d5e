// The store that sells consumable products for real money. A paid purchase stays pending, and is delivered again at
// each initialisation, until it is confirmed.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace vorak {

struct StorePurchase {
    std::string productId;
    std::string transactionId;
    // JSON whose "Payload" is the text of a second object, with the purchase data "json" and its "signature".
    std::string receipt;
};

// Called on the main thread.
class AppStoreListener {
public:
    virtual ~AppStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class AppStore {
public:
    virtual ~AppStore() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, AppStoreListener& listener) = 0;
    virtual bool IsAvailable(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Delivers the next of the purchases that were pending at the initialisation; false when none is left. They come
    // one at a time, and when asked for, because each needs a web request of its own.
    virtual bool DeliverNextPending() = 0;
};

// Charges nothing. Whoever hears `paymentRequested` asks the player and reports the answer.
class DesktopAppStore : public AppStore {
public:
    void Initialize(const std::vector<std::string>& productIds, AppStoreListener& listener) override;
    bool IsAvailable(const std::string& productId) const override { return products_.contains(productId); }
    void Purchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    bool DeliverNextPending() override;

    void PaymentAnswered(const std::string& productId, bool accepted);
    // The unconfirmed purchases, as kept in the data folder.
    static std::vector<StorePurchase> Pending();

    Signal<const std::string&> paymentRequested;
    bool failsToInitialize = false;

private:
    static std::optional<StorePurchase> PendingOf(const std::string& productId);

    AppStoreListener* listener_ = nullptr;
    std::set<std::string> products_;
    std::deque<std::string> undelivered_;
};

}  // namespace vorak
