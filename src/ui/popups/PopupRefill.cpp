/*
 * Offers a refill for rubies or an advertisement and runs the callback of the chosen way. The ruby
 * way compares the balance with the cost kept by Show; it takes no rubies itself, which is left to
 * the callback. Closing the popup runs neither callback.
 */
#include "ui/popups/PopupRefill.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "player/GoodsManager.h"
#include "player/RewardManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupCheck.h"

namespace vorak {
namespace {

int RubyBalance() {
    return GoodsManager::Get(Goods::Ruby);
}

}  // namespace

VORAK_COMPONENT(PopupRefill);

void PopupRefill::Awake() {
    tx_RubyCost = Bind<Text>("Ruby/Price");
    tx_Desc = Bind<Text>("tx_Desc");
    tx_HaveRuby = Bind<Text>("tx_HaveRuby");
    go_AdButton = Bind("Ad");
    OnClick("Ruby", &PopupRefill::OnClick_Ruby);
    OnClick("Ad", &PopupRefill::OnClick_Ad);
}

void PopupRefill::Show(int rubyCost, const std::string& desc, Del_Void onRuby, Del_Void onAd) {
    Popup::Show();
    ruby = rubyCost;
    del_Ruby = std::move(onRuby);
    del_Ad = std::move(onAd);
    go_AdButton->SetActive(del_Ad != nullptr);
    tx_RubyCost->SetText(RewardManager::GetGoodsIconValue(Goods::Ruby, rubyCost));
    tx_Desc->SetText(desc);
    // Clears what an earlier Show_Ingame left on this shared popup.
    tx_HaveRuby->SetActive(false);
}

void PopupRefill::Show_Ingame(int rubyCost, const std::string& desc, Del_Void onRuby, Del_Void onAd) {
    // Show comes first because it hides the balance line that is switched on next.
    Show(rubyCost, desc, std::move(onRuby), std::move(onAd));
    tx_HaveRuby->SetActive(true);
    tx_HaveRuby->SetText(RubyBalanceText());
}

std::string PopupRefill::RubyBalanceText() {
    return LanguageCsv::GetString("HAVE_GOODS", LanguageCsv::GetString("GOODS_1")) + " : " +
           RewardManager::GetGoodsIconValue(Goods::Ruby, RubyBalance());
}

void PopupRefill::OnClick_Ruby() {
    PlayTouchSound();
    // The balance is read at the tap, not when the popup opened. With a cost of 50, a balance of
    // 50 is enough, while 49 closes the offer and shows the lack of rubies.
    if (RubyBalance() >= ruby) {
        HideThen(del_Ruby);
    } else {
        Hide();
        PopupCheck::Instance().Show(LanguageCsv::GetString("LACK_RUBY"), true);
    }
}

void PopupRefill::OnClick_Ad() {
    PlayTouchSound();
    HideThen(del_Ad);
}

}  // namespace vorak
