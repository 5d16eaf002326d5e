// What the shop sells and what the player has bought.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EInt32.h"
#include "foundation/GameTypes.h"
#include "platform/Json.h"
#include "platform/Signal.h"

namespace vorak {

struct ProductData {
    EInt32 id;
    bool isActive = false;
    // The store's id of a product sold for real money.
    std::string inAppName;
    EInt32 tabType;
    // Goods::Free, Goods::Cash, or the goods that pay.
    EInt32 priceType;
    EInt32 price;
    EInt32 badgeType;
    EInt32 gachaId;
    EInt32 buyCountLimit;
    EInt32 startTime;
    EInt32 endTime;
    EInt32 firstBuyBonus;
    EInt32 mileagePoint;
    EInt32 mileageRewardId;
    EInt32 mileageRewardCount;
};
using ProductPtr = std::shared_ptr<ProductData>;

// One slot of the daily offers. Its id stays while its contents change.
struct DailyProductData {
    EInt32 id;
    EInt32 gachaId;
    EInt32 rewardId;
    EInt32 rewardCount;
    EInt32 priceType;
    EInt32 price;
    // Bought today.
    EInt32 buyCnt;
};
using DailyProductPtr = std::shared_ptr<DailyProductData>;

struct PurchaseHistoryData {
    // The product.
    EInt32 id;
    EInt32 count;
    // The product's mileage reward can be collected.
    bool hasMileage = false;
};

class ShopManager {
public:
    static constexpr std::string_view INAPPNAME_SEASON_PASS = "vorak_season_pass";
    static constexpr std::string_view INAPPNAME_LEVEL_PASS = "vorak_level_pass";
    static constexpr std::string_view INAPPNAME_NEWUSER_PACKAGE = "vorak_newuser_package";

    static void ResetAllData();

    static void ParseMarketProduct(const Json& answer);
    static void ParseMarketDaily(const Json& answer);
    static void ParsePurchaseHistory(const Json& answer);
    // An answer without the offer's end time ends the offer.
    static void ParseNewUserPackage(const Json& answer);

    // These two give null for a product that the catalogue lacks.
    static ProductPtr FindProduct(int productId);
    static ProductPtr FindProductByInAppName(std::string_view inAppName);
    // A count of 0 for a product never bought.
    static PurchaseHistoryData GetPurchaseHistory(int productId);

    // Starts a store purchase, except in the web-shop build.
    static void BuyInApp(int productId, const std::string& inAppName);

    // The daily offers changed while the lobby is shown.
    static inline Signal<> dailyProductsChanged;
    // The player wants a product (its id and its store id) that is paid through the store.
    static inline Signal<int, const std::string&> storePurchaseRequested;

    static inline int marketVer = 0;
    static inline std::vector<ProductPtr> li_Product;
    // The same records by shop tab.
    static inline std::vector<ProductPtr> li_Product_Normal;
    static inline std::vector<ProductPtr> li_Product_Ruby;
    static inline std::vector<ProductPtr> li_Product_Gold;
    static inline std::vector<ProductPtr> li_Product_Special;
    static inline std::vector<ProductPtr> li_Product_Pass;
    static inline std::vector<ProductPtr> li_Product_Character;
    static inline std::vector<DailyProductPtr> li_Product_Daily;
    static inline std::vector<PurchaseHistoryData> li_PurchaseHistory;
    static inline int dailyProductRefreshCount = 0;
    // 0 while there is no offer.
    static inline int newUserPackageEndTs = 0;
};

}  // namespace vorak
