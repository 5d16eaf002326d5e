/*
 * Presents one of two passes and passes its product to the store. Show looks the product up by its
 * store name and fills the texts and picture for it, and Yes closes the popup and buys the product
 * that Show stored.
 */
#include "lobby/shop/PopupBuyPass.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "lobby/shop/ShopContent.h"
#include "player/PlayerManager.h"
#include "services/Warnings.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(PopupBuyPass);

void PopupBuyPass::Awake() {
    sp_Main = Bind<Image>("sp_Main");
    tx_Name = Bind<Text>("Ribbon/Title");
    tx_Price = Bind<Text>("Yes/Price");
    tx_Desc = Bind<Text>("tx_Desc");
    tx_Notice = Bind<Text>("tx_Notice");
    go_VIP = Bind("go_VIP");
    OnClick("Yes", &PopupBuyPass::OnClick_Yes);
}

void PopupBuyPass::Show(std::string_view inappName) {
    data = ShopManager::FindProductByInAppName(inappName);
    // An unknown product gives a warning and leaves before the popup opens, since the price below
    // is read from the product.
    if (!data) return ShowWarning("INAPP_ERROR_NOT_FOUND");
    Popup::Show();

    // There are only two layouts, so any name other than the season pass gets the level pass
    // texts.
    const bool isSeason = inappName == ShopManager::INAPPNAME_SEASON_PASS;
    sp_Main->SetSprite(isSeason ? "Shop_Atlas/shop_sp_content_1" : "Shop_Atlas/shop_sp_content_3");
    tx_Name->SetText(LanguageCsv::GetString(isSeason ? "SEASON_PASS" : "EVENT_USER_LEVEL_UP_GROWUP"));
    tx_Desc->SetText(LanguageCsv::GetString(isSeason ? "SEASONPASS_BUY_REWARD_DESC" : "LEVELPASS_BUY_REWARD_DESC"));
    tx_Price->SetText(GetPriceText(Goods::Cash, data->price));
    go_VIP->SetActive(isSeason);

    std::string notice = LanguageCsv::GetString("NOTICE_REFUND");
    // Only the season pass ends with a season, so its refund notice gains a second text and the
    // time left.
    if (isSeason) {
        notice += fmt::format("\n{0}\n<color=#D7D7D7>{1}</color>", LanguageCsv::GetString("NOTICE_SEASONPASSS_REFUND"),
                              SubUtil::GetRemainTimeString(PlayerManager::timeInfo.seasonEndTs, true));
    }
    tx_Notice->SetText(notice);
}

void PopupBuyPass::OnClick_Yes() {
    OnClick_Hide();
    ShopManager::BuyInApp(data->id, data->inAppName);
}

}  // namespace vorak
