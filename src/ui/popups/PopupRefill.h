// Offers a refill for rubies and, when the caller has a callback for it, for an advertisement.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Text;

class PopupRefill : public PopupOf<PopupRefill> {
public:
    // `onRuby` runs only when the player has enough.
    void Show(int rubyCost, const std::string& desc, Del_Void onRuby, Del_Void onAd = {});
    // The same with the balance, which a battle's screen does not show.
    void Show_Ingame(int rubyCost, const std::string& desc, Del_Void onRuby, Del_Void onAd = {});

    // "You have: 120", for offers made where no counter shows.
    static std::string RubyBalanceText();

    void OnClick_Ruby();
    void OnClick_Ad();

protected:
    void Awake() override;

private:
    using Popup::Show;

    Text* tx_RubyCost = nullptr;
    Text* tx_Desc = nullptr;
    Text* tx_HaveRuby = nullptr;
    Node* go_AdButton = nullptr;
    int ruby = 0;
    Del_Void del_Ruby;
    Del_Void del_Ad;
};

}  // namespace vorak
