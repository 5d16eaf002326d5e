/*
 * Shows one announcement banner with an optional countdown and caption, and turns a tap into a web
 * page, a shop tab or a purchase. Show stores the banner, and both tap handlers read it from
 * there, so they rely on Show having run. The purchase path leaves the popup open until the
 * package is reported as bought.
 */
#include "lobby/notices/PopupNoticeBanner.h"

#include <map>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "net/endpoints/ShopEndpoints.h"
#include "platform/Device.h"
#include "player/ShopManager.h"
#include "services/Warnings.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

// The product is looked up by its in-app name at the moment of the tap. If none is found, a
// warning appears and no purchase starts.
void BuyNewUserPackage() {
    const ProductPtr product = ShopManager::FindProductByInAppName(ShopManager::INAPPNAME_NEWUSER_PACKAGE);
    if (!product) return ShowWarning("INAPP_ERROR_NOT_FOUND");
    ShopManager::BuyInApp(product->id, product->inAppName);
}

}  // namespace

VORAK_COMPONENT(PopupNoticeBanner);

void PopupNoticeBanner::Awake() {
    bannerImage = Bind<Image>("bannerImage");
    tx_Timer = Bind<Text>("tx_Timer");
    OnClick("bannerImage", &PopupNoticeBanner::OnClick_DeepLink);
    OnClick("ShowToday", &PopupNoticeBanner::OnClick_ShowToday);
    Listen(NetMarketBuy::newUserPackageBought, [this] { Hide(); });
}

void PopupNoticeBanner::Show(NoticeBannerPtr banner) {
    Popup::Show();
    data = std::move(banner);
    bannerImage->SetSprite(data->texture);
    // An end time of 0 means there is no end to count down to, so the timer is hidden then as
    // well.
    tx_Timer->SetActive(!data->isHideEndTs && data->endTs != 0);
    if (tx_Timer->IsActive()) tx_Timer->SetText(SubUtil::GetRemainTimeString(data->endTs, true));

    // One picture serves every language, so the words for where a tap leads are ours.
    const std::string captionKey = "BANNER_LINK_" + data->deepLink;
    // A link of SHOP_RUBY looks for BANNER_LINK_SHOP_RUBY. Links without such a key, as web
    // addresses will usually be, simply show no caption.
    const bool hasCaption = LanguageCsv::ContainsKey(captionKey);
    Bind("Caption")->SetActive(hasCaption);
    if (hasCaption) Bind<Text>("Caption/Title")->SetText(LanguageCsv::GetString(captionKey));
}

// The shared flag is raised before any branch acts and lowered again only if the link matches none
// of them. Only the shop branch closes the popup itself.
void PopupNoticeBanner::OnClick_DeepLink() {
    static const std::map<std::string, int> kShopLinks{{"SHOP_SPECIAL", ShopTabType::Special},
                                                       {"SHOP_CHARACTER", ShopTabType::Character},
                                                       {"SHOP_RUBY", ShopTabType::Ruby},
                                                       {"SHOP_GOLD", ShopTabType::Gold}};
    NoticeBannerManager::isClickDeeplink = true;
    if (data->IsWebLink()) {
        Device::OpenURL(data->deepLink);
    } else if (kShopLinks.contains(data->deepLink)) {
        Hide();
        LobbySceneManager::Instance().MoveShop(kShopLinks.at(data->deepLink));
    } else if (data->deepLink == kNewUserPackage) {
        BuyNewUserPackage();
    } else {
        NoticeBannerManager::isClickDeeplink = false;
    }
}

// Marks the banner in memory and also saves the choice under its key, before closing.
void PopupNoticeBanner::OnClick_ShowToday() {
    data->isShowToday = false;
    NoticeBannerManager::SaveShowToday(data->key);
    OnClick_Hide();
}

}  // namespace vorak
