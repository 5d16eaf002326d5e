// One of the day's offers, which can be bought once: "Content/ShopContent_Daily".
#pragma once

#include "lobby/shop/ShopContent.h"

namespace vorak {

class UISlider;

class ShopContent_Daily : public ShopContent {
public:
    // Has to come first: Refresh, ShowProductPopup and Del_ProductBuy read data_daily, which is
    // null until this has run.
    void SetData(DailyProductPtr offer);
    void Refresh() override;

protected:
    void Awake() override;
    void ShowProductPopup() override;
    void Del_ProductBuy() override;

private:
    using ShopContent::SetData;

    // Called from SetData once data_daily is set, since the count it shows comes from there and
    // not from the argument.
    void SetCharacter(int characterId);
    void SetGoods(int goodsId);

    DailyProductPtr data_daily;
    Node* go_Normal = nullptr;
    Node* go_Character = nullptr;
    Image* sp_BG = nullptr;
    Image* sp_Thumbnail = nullptr;
    UISlider* sl_Exp = nullptr;
    Text* tx_Count = nullptr;
    Node* go_GradeLine = nullptr;
    Image* sp_BlockIcon = nullptr;
    Text* tx_BlockDesc = nullptr;
};

}  // namespace vorak
