/*
 * Shows a price and a description, and runs the callback after "Buy". Hide is not overridden, so
 * closing in another way runs nothing.
 */
#include "ui/popups/PopupProductBuy.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "player/RewardManager.h"
#include "ui/SoundManager.h"

namespace vorak {

VORAK_COMPONENT(PopupProductBuy);

void PopupProductBuy::Awake() {
    lb_desc = Bind<Text>("lb_desc");
    lb_button = Bind<Text>("Buy/Price");
    OnClick("Buy", &PopupProductBuy::OnClick_Buy);
}

void PopupProductBuy::Show(int goodsType, int goodsValue, const std::string& desc, Del_Void del) {
    Popup::Show();
    lb_button->SetText(RewardManager::GetGoodsIconValue(goodsType, goodsValue));
    lb_desc->SetText(desc);
    del_ = std::move(del);
}

void PopupProductBuy::OnClick_Buy() {
    PlayTouchSound();
    // The popup is closed before the callback runs, so the callback can show it again for another
    // product.
    HideThen(del_);
}

}  // namespace vorak
