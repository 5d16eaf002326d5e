#include "services/desktop/DesktopScreens.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "platform/mobile/Mobile.h"
#include "player/ShopManager.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(PopupAdCard);
VORAK_COMPONENT(PopupStorePayment);

void DesktopScreens::Awake() {
    GetNode()->KeepAcrossScenes();
    Listen(Desktop::advertisements.cardRequested, [] { PopupAdCard::Instance().Show(); });
    Listen(Desktop::store.paymentRequested,
           [](const std::string& productId) { PopupStorePayment::Instance().Show(productId); });
}

void PopupAdCard::Show() {
    Popup::Show();
    StartRoutine(CountDown());
}

Routine PopupAdCard::CountDown() {
    auto* tx_Status = Bind<Text>("tx_Status");
    // The popup is reused, so the last run's result is cleared first. The text counts 5, 4, 3, 2,
    // 1, and only then does closing count as watched.
    isWatched_ = false;
    for (int left = kSeconds; left > 0; --left) {
        tx_Status->SetText(LanguageCsv::GetString("AD_CARD_COUNTDOWN", left));
        co_await WaitRealSeconds(1);
    }
    isWatched_ = true;
    tx_Status->SetText(LanguageCsv::GetString("AD_CARD_DONE"));
}

void PopupAdCard::Hide() {
    Popup::Hide();
    Desktop::advertisements.CardClosed(isWatched_);
}

void PopupStorePayment::Awake() {
    OnClick("Pay", [this] {
        // The flag has to be set before the popup closes, because Hide sends it as the answer.
        isAccepted_ = true;
        OnClick_Hide();
    });
}

void PopupStorePayment::Show(const std::string& productId) {
    productId_ = productId;
    isAccepted_ = false;
    const ProductPtr product = ShopManager::FindProductByInAppName(productId);
    // A product that the catalogue lacks shows an empty price; a price of 1200 uses the text
    // "PRICE_1200".
    Bind<Text>("tx_Price")
        ->SetText(product ? LanguageCsv::GetString(fmt::format("PRICE_{}", int{product->price})) : "");
    // This is the inherited Show without parameters, not a recursion.
    Show();
}

void PopupStorePayment::Hide() {
    Popup::Hide();
    Desktop::store.PaymentAnswered(productId_, isAccepted_);
}

}  // namespace vorak
