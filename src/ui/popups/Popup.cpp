/*
 * Carries the life that popups share: made from a template, pushed onto PopupManager's stack and
 * switched on by Show, popped and switched off by Hide. The "Close" buttons and the back key both
 * end in the virtual Hide, so an override there sees either way of closing.
 */
#include "ui/popups/Popup.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupManager.h"

namespace vorak {
namespace {

constexpr float kScaleInSeconds = 0.3f;

}  // namespace

Node* Popup::MakePopup(const std::string& name) {
    Node* node = Templates::Instantiate("Popup/" + name, PopupManager::Instance().canvas_main->GetNode());
    node->SetName(name);
    auto* popup = node->As<Popup>();
    for (Button* button : node->GetInChildren<Button>()) {
        if (button->GetNode()->Name() == "Close") popup->Listen(button->clicked, [popup] { popup->OnClick_Hide(); });
    }
    return node;
}

void Popup::Configure(const Attributes& attributes) {
    // The current value is the fallback, so a template without the attribute keeps the default of
    // the class.
    isBlackBG = attributes.GetBool("isBlackBG", isBlackBG);
    isShowOnly = attributes.GetBool("isShowOnly", isShowOnly);
    isBackButtonClose = attributes.GetBool("isBackButtonClose", isBackButtonClose);
    startAnimScale = attributes.GetVec2("startAnimScale", startAnimScale);
}

void Popup::Init() {
    animBG = GetNode()->FindChild("AnimBG");
}

void Popup::Show() {
    // The manager keeps raw pointers, so a popup about to be destroyed must not get back onto its
    // stack.
    if (discarded_) return;
    PopupManager::Instance().PushList(this);
    SetActive(true);
    if (animBG) ScaleAnimation();
}

void Popup::ScaleAnimation() {
    Tweens::Kill(animBG);
    animBG->SetScale(startAnimScale);
    const Tween scaleIn =
        Tweens::Scale(animBG, 1, kScaleInSeconds).SetEase(Ease::OutBack).OnComplete([this] { Del_ScaleAnimation(); });
    // Over a paused game it would stay invisible and block the screen.
    if (Time::scale == 0) scaleIn.SetRealTime();
}

void Popup::PressBackButton() {
    if (isBackButtonClose) Hide();
}

void Popup::Hide() {
    CancelInvoke();
    PopupManager::Instance().PopList(this);
    SetActive(false);
}

void Popup::OnClick_Hide() {
    PlayTouchSound();
    Hide();
}

void Popup::HideThen(Del_Void del) {
    // Qualified on purpose: overrides of Hide call HideThen, and a virtual call here would recurse
    // without end.
    Popup::Hide();
    if (del) del();
}

}  // namespace vorak
