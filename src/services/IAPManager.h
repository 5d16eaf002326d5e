// Purchases with real money. The store only charges; the web server delivers, and only then is the store told to finish
// the purchase. One that was interrupted in between is delivered at a later start.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Routine.h"
#include "foundation/Delegates.h"
#include "platform/mobile/AppStore.h"

namespace vorak {

class IAPManager : public AppStoreListener {
public:
    static IAPManager& Instance();

    // Every lobby start calls it, so a failure is tried again.
    void Init();
    // `onReceipt` gets the Base64 receipt for the web server.
    void BuyProduct(const std::string& inAppName, Del_String onReceipt);
    static void ConfirmPendingPurchase(const std::string& productId);
    // The store's receipt in the form that the web server reads.
    static std::string inAppVerifyObject(const std::string& receipt);

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

private:
    IAPManager();

    static Routine DeliverPendingPurchases();
    // The waiting buyer's callback, if it is for that product. Nobody waits afterwards.
    Del_String TakeBuyer(const std::string& productId);

    bool isInitialized_ = false;
    Del_String del;
    std::string awaitedProduct_;
    std::vector<Connection> connections_;
};

}  // namespace vorak
