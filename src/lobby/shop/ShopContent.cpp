/*
 * Shows a product as a shop row and takes it from tap to payment. SetData fills the fixed parts
 * once, and Refresh then updates the time window, remaining purchases and first-purchase bonus. A
 * tap opens the product popup, whose button leads through Del_ProductBuy and Buy to
 * CheckProductBuy, which picks the store or the server request. Subclasses can replace the popup
 * or the purchase step and reuse the rest.
 */
#include "lobby/shop/ShopContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/ShopEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupYesNo.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {
namespace {

Color CardColor(int tabType) {
    switch (tabType) {
        case ShopTabType::Special: return Color::Rgb(0xffa24f);
        case ShopTabType::Ruby: return Color::Rgb(0xc08cff);
        case ShopTabType::Gold: return Color::Rgb(0x5fe0b8);
        default: return Color::Rgb(0x62b8ff);
    }
}

}  // namespace

// Cash prices are looked up as texts, so each price needs its own key: 5 reads "PRICE_5". Any type
// besides Cash and Free is drawn as a goods icon with the amount.
std::string GetPriceText(int priceType, int price) {
    if (priceType == Goods::Cash) return LanguageCsv::GetString(fmt::format("PRICE_{0}", price));
    if (priceType == Goods::Free) return LanguageCsv::GetString("FREE");
    return RewardManager::GetGoodsIconValue(priceType, price);
}

VORAK_COMPONENT(ShopContent);

void ShopContent::Awake() {
    BindOffer();
    go_Block = Bind("go_Block");
    tx_Timer = Bind<Text>("tx_Timer");
    tx_Amount = Bind<Text>("tx_Amount");
    go_FirstBonus = Bind("go_FirstBonus");
    tx_FirstBonus = Bind<Text>("tx_FirstBonus");
    go_BuyRemain = Bind("go_BuyRemain");
    tx_BuyRemain = Bind<Text>("go_BuyRemain/Label");
    go_Badge = Bind("go_Badge");
    tx_Badge = Bind<Text>("tx_Badge");
}

void ShopContent::BindOffer() {
    sp_MainBG = Bind<Image>("sp_MainBG");
    tx_Name = Bind<Text>("tx_Name");
    sp_Icon = Bind<Image>("sp_Icon");
    tx_IconCount = Bind<Text>("tx_IconCount");
    sp_Price = Bind<Image>("sp_Price");
    tx_Price = Bind<Text>("tx_Price");
    OnClick("sp_MainBG", &ShopContent::OnClick_Content);
}

void ShopContent::SetData(ProductPtr product) {
    SetProduct(std::move(product));
    sp_MainBG->SetColor(CardColor(data->tabType));
    // A box of plain goods shows its amount, in the place that a roll count would take.
    RewardDisplay::SetRewardIcon(data->gachaId, nullptr, tx_Amount);
    // Must follow SetProduct, which fills tx_IconCount through SetBox. Only one of the two texts
    // shows: the amount appears just when the count text is empty.
    tx_Amount->SetActive(tx_IconCount->GetText().empty());
    SetBadge();
    Refresh();
}

void ShopContent::SetProduct(ProductPtr product) {
    data = std::move(product);
    GetNode()->SetName(fmt::format("Product{}", int{data->id}));
    const PurchaseHistoryData history = ShopManager::GetPurchaseHistory(data->id);
    buyCount = history.count;
    // With no purchase yet, the mileage reward counts as still open whatever the history says.
    // Once something is bought, the history's own flag decides.
    hasMileage = history.hasMileage || buyCount == 0;
    SetBox(data->gachaId);
    SetPrice(data->priceType, data->price);
}

void ShopContent::SetBox(int gachaId) {
    tx_Name->SetText(LanguageCsv::GetString(fmt::format("GACHA_{0}", gachaId)));
    RewardDisplay::SetRewardIcon(gachaId, sp_Icon, nullptr);
    tx_IconCount->SetText(RewardManager::GetPackageCountText(RewardGachaCsv::GetData(gachaId)));
}

void ShopContent::SetPrice(int priceType, int price) {
    sp_Price->SetSprite(priceType == Goods::Free ? "btn_green" : "btn_red");
    tx_Price->SetText(GetPriceText(priceType, price));
}

void ShopContent::SetBadge() {
    const int badge = data->badgeType;
    go_Badge->SetActive(badge != 0);
    tx_Badge->SetText(badge != 0 ? LanguageCsv::GetString(fmt::format("BADGE_{0}", badge)) : "");
}

void ShopContent::SetBlockObj(bool blocked) {
    isBlock = blocked;
    go_Block->SetActive(blocked);
}

bool ShopContent::CheckActive() const {
    const int now = SubUtil::GetServerTime();
    if (IsNewUserPackage()) return now < ShopManager::newUserPackageEndTs;
    // An endTime of zero or less means no window at all, and startTime is then ignored. Otherwise
    // the start is included and the end is not: from 100 to 200, the row shows at 100 and is gone
    // at 200.
    return data->endTime <= 0 || (data->startTime <= now && now < data->endTime);
}

bool ShopContent::RefreshTimeWindow() {
    // Called with either result, so a later refresh can also bring back a row that was hidden
    // before its start time.
    SetActive(CheckActive());
    if (!IsActive()) return false;
    const int endTime = IsNewUserPackage() ? ShopManager::newUserPackageEndTs : int{data->endTime};
    tx_Timer->SetActive(endTime > 0);
    if (endTime > 0) tx_Timer->SetText(SubUtil::GetRemainTimeString(endTime, false));
    return true;
}

void ShopContent::Refresh() {
    if (!RefreshTimeWindow()) return;

    // A limit of zero means unlimited purchases: no counter and no block. With a limit of 3, the
    // row is blocked once buyCount is 3. buyCount is not reread here, so a new purchase shows only
    // after SetProduct has run again.
    const int limit = data->buyCountLimit;
    go_BuyRemain->SetActive(limit > 0);
    tx_BuyRemain->SetText(fmt::format("{0}<color=#DBBB80>/{1}</color>", buyCount, limit));
    SetBlockObj(limit > 0 && buyCount >= limit);

    go_FirstBonus->SetActive(data->firstBuyBonus != 0 && buyCount == 0);
    tx_FirstBonus->SetText(LanguageCsv::GetString("MARKET_FIRST_BUY_BONUS", int{data->firstBuyBonus}));
}

void ShopContent::OnClick_Content() {
    PlayTouchSound();
    if (!isBlock) ShowProductPopup();
}

void ShopContent::ShowProductPopup() {
    PopupProductInfo::Instance().Show(*data, tx_Price->GetText(), WhileAlive([this] { Del_ProductBuy(); }));
}

void ShopContent::Del_ProductBuy() {
    // The callback keeps the product as it was at this moment. If the row is given another product
    // while the question is open, the answer still pays for the one that was shown.
    Buy(data->gachaId, [this, product = data] {
        CheckProductBuy(product->id, product->priceType, product->price, product->inAppName);
    });
}

// Without an owned profile in the box, pay runs at once; otherwise it is handed to the question
// popup.
void ShopContent::Buy(int gachaId, Del_Void pay) {
    if (!CheckHaveProfile(gachaId)) return pay();
    PopupYesNo::Instance().Show_OkCancelAlarm(LanguageCsv::GetString("CHARACTER_PROFILE_BUY_ALARM"),
                                              WhileAlive(std::move(pay)));
}

bool ShopContent::CheckHaveProfile(int gachaId) {
    return std::ranges::any_of(RewardManager::GetRewardPieceFromGachaId(gachaId), [](const auto& piece) {
        if (RewardTypeOf(piece.type) != RewardType::Profile) return false;
        // A profile counts as owned only if the player has its character and that character's
        // profileState is not zero, so a profile for a missing character raises no question.
        const CharacterPtr owned = PlayerManager::FindCharacter(RewardManager::GetCharacterIdFromProfile(piece.type));
        return owned && owned->profileState != 0;
    });
}

void ShopContent::CheckProductBuy(int id, int priceType, int price, const std::string& inAppName) {
    if (priceType == Goods::Cash) return ShopManager::BuyInApp(id, inAppName);
    // Only rubies and gold are compared with the balance here; other goods and free products go
    // straight to the request. An exact balance is enough: 300 rubies buy a price of 300, while
    // 299 open the notice.
    if ((priceType == Goods::Ruby || priceType == Goods::Gold) && GoodsManager::Get(priceType) < price) {
        PopupCheck::Instance().Show(LanguageCsv::GetString("LACK_GOODS"),
                                    LanguageCsv::GetString(priceType == Goods::Ruby ? "LACK_RUBY" : "LACK_GOLD"), true);
        return;
    }
    NetMarketBuy::Request(id, GetNode(), GetNode()->WorldPosition());
}

}  // namespace vorak
