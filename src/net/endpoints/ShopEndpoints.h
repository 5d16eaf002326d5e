// The requests that buy: shop products, store purchases, refills, mileage rewards and new daily offers.
#pragma once

#include <string>

#include "net/Endpoint.h"

namespace vorak {

struct ProductData;

struct NetMarketBuy : ClaimEndpoint<NetMarketBuy> {
    static constexpr auto api = "play/market/buyItem";

    // A product paid with game goods.
    static void Request(int productId, Node* parent, Vec2 start);
    static void Apply(const Json& result);
    static void Finish(const Json& result);

    // A store purchase with its Base64 receipt: one that the player waits for, and one that the store delivers late.
    static void Request_Inapp(int productId, const std::string& receipt);
    static void Request_Pending(int productId, const std::string& receipt);
    // The same two for a purchase in the web shop.
    static void Request_Xsolla(int productId);
    static void Request_XsollaPending(int productId);
    static void Response_Inapp(const RequestData& request, const Json& result);

    // Real money was paid for this product.
    static inline Signal<const ProductData&> paymentMade;
    // The server is done with the receipt for that store id, so the store may finish the purchase.
    static inline Signal<const std::string&> receiptSettled;
    // The two passes take effect at once.
    static inline Signal<> seasonPassBought;
    static inline Signal<> levelPassBought;
    static inline Signal<> newUserPackageBought;
    // Any other store purchase, and the new player's package too, waits in the mailbox.
    static inline Signal<> purchaseMailed;

    static inline int productID = 0;
    static inline bool isPending = false;

private:
    static void Deliver(const char* path, int productId, Json parameters, bool pending);
    static void Delivered(const Json& result);
};

// Refills stamina, gold keys, tickets or tokens with rubies.
struct NetGoodsBuy : Endpoint<NetGoodsBuy> {
    static constexpr auto api = "play/market/buyResource";
    static void Request(int goodsType, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

// Refills stamina or gold keys after an advertisement.
struct NetGoodsBuy_AD : AccountEndpoint<NetGoodsBuy_AD> {
    static constexpr auto api = "play/ads/chargeRes";
    static void Request(int goodsType, Del_Void onSuccess = {});
};

struct NetMileageGet : ClaimEndpoint<NetMileageGet> {
    static constexpr auto api = "play/market/getMileage";
    static void Request(int productId, Node* parent, Vec2 start);
    static void Apply(const Json& result);
};

// The callback also runs after an error.
struct NetDailyProductRefresh : Endpoint<NetDailyProductRefresh> {
    static constexpr auto api = "play/ads/dailyProduct/refresh";
    static void Apply(const Json& result);
    static void Refused(int errorCode);
};

}  // namespace vorak
