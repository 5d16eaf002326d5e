// Confirms a purchase priced in goods. The caller checks the balance.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Text;

class PopupProductBuy : public PopupOf<PopupProductBuy> {
public:
    void Show(int goodsType, int goodsValue, const std::string& desc, Del_Void del = {});
    void OnClick_Buy();

protected:
    void Awake() override;

private:
    using Popup::Show;

    Text* lb_desc = nullptr;
    Text* lb_button = nullptr;
    Del_Void del_;
};

}  // namespace vorak
