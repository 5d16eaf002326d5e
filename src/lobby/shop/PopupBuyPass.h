// Presents the season pass or the level pass, and starts its store purchase.
#pragma once

#include "player/ShopManager.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class Text;

class PopupBuyPass : public PopupOf<PopupBuyPass> {
public:
    // ShopManager::INAPPNAME_SEASON_PASS or INAPPNAME_LEVEL_PASS.
    void Show(std::string_view inappName);
    void OnClick_Yes();

protected:
    void Awake() override;

private:
    using Popup::Show;

    ProductPtr data;
    Image* sp_Main = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_Price = nullptr;
    Text* tx_Desc = nullptr;
    Text* tx_Notice = nullptr;
    Node* go_VIP = nullptr;
};

}  // namespace vorak
