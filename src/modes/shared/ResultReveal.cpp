/*
 * Animates a result popup and keeps it from being closed too early. Conceal has to come first, as
 * it scales the rows and the button to 0 and locks both ways out. The rows then appear through
 * PopIn or Reveal, and one of the two OfferConfirm methods brings back the button and unlocks it.
 */
#include "modes/shared/ResultReveal.h"

#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/Popup.h"

namespace vorak {
namespace {

constexpr float kScaleInSeconds = 0.7f;

Tween ScaleIn(Node* node) {
    return Tweens::Scale(node, 1, kScaleInSeconds).SetEase(Ease::OutBack);
}

}  // namespace

VORAK_COMPONENT(ResultReveal);

void ResultReveal::Awake() {
    btn_ConfirmButton = Bind<Button>("Close");
}

void ResultReveal::SetOutcome(bool won, const std::string& key) {
    Bind<Image>("img_WinLose")->SetSprite(won ? "UI/ingame_banner_blue" : "UI/ingame_banner_gray");
    Bind<Text>("tx_WinLose")->SetText(LanguageCsv::GetString(key));
    Bind("go_Triumph")->SetActive(won);
}

void ResultReveal::Conceal(const std::vector<Node*>& rows) {
    for (Node* row : rows) row->SetScale(0);
    btn_ConfirmButton->GetNode()->SetScale(0);
    SetConfirmable(false);
}

void ResultReveal::OfferConfirm() {
    ScaleIn(btn_ConfirmButton->GetNode()).OnComplete([this] { SetConfirmable(true); });
}

void ResultReveal::OfferConfirmAtOnce() {
    ScaleIn(btn_ConfirmButton->GetNode());
    SetConfirmable(true);
}

void ResultReveal::SetConfirmable(bool confirmable) {
    btn_ConfirmButton->SetInteractable(confirmable);
    // The popup is looked up on this component's own node, so both have to sit on the same one.
    GetNode()->As<Popup>()->isBackButtonClose = confirmable;
}

Tween ResultReveal::PopIn(Node* row) {
    SoundManager::Instance().PlayEFX("snd_resultList");
    return ScaleIn(row);
}

Routine ResultReveal::Reveal(Node* row) {
    PopIn(row);
    // The pause is much shorter than the 0.7 seconds of the scaling, so the next row starts while
    // this one is still growing.
    co_await WaitSeconds(kPauseSeconds);
}

Routine ResultReveal::CountUp(int total, float seconds, std::function<void(int)> show) {
    for (float elapsed = 0; total > 0 && elapsed < seconds; elapsed += Time::Delta()) {
        // Halfway through, a total of 250 shows 125. The product is taken in double because a
        // float cannot hold every large int exactly.
        show(static_cast<int>(total * static_cast<double>(elapsed / seconds)));
        co_await NextFrame();
    }
    show(total);
}

}  // namespace vorak
