/*
 * Keeps the shop's static lists in step with the server's answers and looks products up in them. A
 * catalogue product is one shared record, held by li_Product and by the list of its tab, so a
 * change to it shows in both. Catalogue answers are appended, while daily offers and purchase
 * history are merged by id: an entry replaces the one held and the others stay. Buying only raises
 * a signal; the history changes when a later answer is parsed.
 */
#include "player/ShopManager.h"

#include <algorithm>
#include <utility>

#include "foundation/BuildSetting.h"
#include "player/CurrentScene.h"
#include "player/JsonRead.h"

namespace vorak {
namespace {

// Serves both the filling and the clearing of the tabs, so a new tab needs only a row here. A
// product whose tabType has no row is found in li_Product alone.
constexpr std::pair<int, std::vector<ProductPtr>*> kTabs[] = {
    {ShopTabType::Pass, &ShopManager::li_Product_Pass},
    {ShopTabType::Character, &ShopManager::li_Product_Character},
    {ShopTabType::Special, &ShopManager::li_Product_Special},
    {ShopTabType::Normal, &ShopManager::li_Product_Normal},
    {ShopTabType::Ruby, &ShopManager::li_Product_Ruby},
    {ShopTabType::Gold, &ShopManager::li_Product_Gold},
};

// Makes the one record that the catalogue and its tab then share. The fields must stay in the
// order in which ProductData declares them, as designated initializers require.
ProductPtr ReadProduct(const Json& entry) {
    return std::make_shared<ProductData>(ProductData{
        .id = ReadInt(entry, "id"),
        .isActive = ReadBool(entry, "isActive"),
        .inAppName = ReadText(entry, "inAppName"),
        .tabType = ReadInt(entry, "tabType"),
        .priceType = ReadInt(entry, "priceType"),
        .price = ReadInt(entry, "price"),
        .badgeType = ReadInt(entry, "badgeType"),
        .gachaId = ReadInt(entry, "gachaId"),
        .buyCountLimit = ReadInt(entry, "buyCountLimit"),
        .startTime = ReadInt(entry, "startTime"),
        .endTime = ReadInt(entry, "endTime"),
        .firstBuyBonus = ReadInt(entry, "firstBuyBonus"),
        .mileagePoint = ReadInt(entry, "mileagePoint"),
        .mileageRewardId = ReadInt(entry, "mileageRewardId"),
        .mileageRewardCount = ReadInt(entry, "mileageRewardCount"),
    });
}

void UpdateDailyProduct(const Json& entry) {
    const DailyProductData offer{
        .id = ReadInt(entry, "id"),
        .gachaId = ReadInt(entry, "gachaId"),
        .rewardId = ReadInt(entry, "rewardId"),
        .rewardCount = ReadInt(entry, "rewardCount"),
        .priceType = ReadInt(entry, "priceType"),
        .price = ReadInt(entry, "price"),
        .buyCnt = ReadInt(entry, "buyCnt"),
    };
    auto& slots = ShopManager::li_Product_Daily;
    const auto slot = std::ranges::find_if(slots, [&](const DailyProductPtr& held) { return held->id == offer.id; });
    // A known slot is overwritten inside its shared record, so whoever holds the pointer sees the
    // new offer. Replacing the pointer would leave them with the old one.
    if (slot == slots.end()) {
        slots.push_back(std::make_shared<DailyProductData>(offer));
    } else {
        **slot = offer;
    }
}

// The iterator is good only until the history grows or is cleared, so callers use it at once. It
// equals end() for a product without an entry.
auto FindHistory(int productId) {
    return std::ranges::find_if(ShopManager::li_PurchaseHistory,
                                [productId](const PurchaseHistoryData& history) { return history.id == productId; });
}

// Gives the first match in catalogue order. The result shares ownership, so it outlives a
// ResetAllData for as long as the caller holds it.
template <class Test>
ProductPtr FindInCatalogue(Test matches) {
    const auto found = std::ranges::find_if(ShopManager::li_Product, matches);
    return found == ShopManager::li_Product.end() ? nullptr : *found;
}

}  // namespace

void ShopManager::ResetAllData() {
    li_Product.clear();
    // The tabs own their products too, so clearing li_Product alone would leave them filled.
    for (const auto& [tabType, tab] : kTabs) tab->clear();
    li_Product_Daily.clear();
    li_PurchaseHistory.clear();
}

void ShopManager::ParseMarketProduct(const Json& answer) {
    // An answer without products leaves the catalogue as it is. One with products adds to it, so a
    // full new catalogue needs the lists emptied first.
    if (!answer.contains("products")) return;
    for (const ProductPtr& product : ReadList(answer, "products", ReadProduct)) {
        li_Product.push_back(product);
        for (const auto& [tabType, tab] : kTabs) {
            if (product->tabType == tabType) tab->push_back(product);
        }
    }
}

void ShopManager::ParseMarketDaily(const Json& answer) {
    // The held count is the fallback, so an answer that omits it changes nothing.
    dailyProductRefreshCount = ReadInt(answer, "dailyProductRefreshCount", dailyProductRefreshCount);

    const Json* single = FindMember(answer, "dailyProduct");
    const bool hasList = answer.contains("dailyProducts");
    if (single) UpdateDailyProduct(*single);
    if (hasList) std::ranges::for_each(ReadArray(answer, "dailyProducts"), UpdateDailyProduct);
    // One signal after all the slots are updated, not one per slot. Outside the lobby the slots
    // change silently.
    if ((single || hasList) && CurrentScene::IsLobby()) dailyProductsChanged.Emit();
}

void ShopManager::ParsePurchaseHistory(const Json& answer) {
    if (!answer.contains("purchaseHist")) return;
    for (const Json& entry : ReadArray(answer, "purchaseHist")) {
        const PurchaseHistoryData history{
            .id = ReadInt(entry, "productId"),
            .count = ReadInt(entry, "buyCnt"),
            .hasMileage = ReadBool(entry, "hasMileage"),
        };
        // The server's count is a total and replaces the held one: 2 held and 3 received leave 3,
        // not 5.
        if (const auto held = FindHistory(history.id); held != li_PurchaseHistory.end()) {
            *held = history;
        } else {
            li_PurchaseHistory.push_back(history);
        }
    }
}

void ShopManager::ParseNewUserPackage(const Json& answer) {
    // Here the fallback is 0 and not the held value, so pass only answers that are meant to settle
    // the offer.
    newUserPackageEndTs = ReadInt(answer, "nuPackageTime", 0);
}

ProductPtr ShopManager::FindProduct(int productId) {
    return FindInCatalogue([productId](const ProductPtr& product) { return product->id == productId; });
}

ProductPtr ShopManager::FindProductByInAppName(std::string_view inAppName) {
    return FindInCatalogue([inAppName](const ProductPtr& product) { return product->inAppName == inAppName; });
}

PurchaseHistoryData ShopManager::GetPurchaseHistory(int productId) {
    const auto held = FindHistory(productId);
    // The result is a copy, so changing it leaves the history untouched. A product without an
    // entry still comes back with the id asked for.
    return held == li_PurchaseHistory.end() ? PurchaseHistoryData{.id = productId} : *held;
}

void ShopManager::BuyInApp(int productId, const std::string& inAppName) {
    if (!BuildSetting::isXsollasBuild) storePurchaseRequested.Emit(productId, inAppName);
}

}  // namespace vorak
