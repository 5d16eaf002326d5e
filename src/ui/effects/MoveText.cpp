/*
 * Moves three kinds of text through one cycle: Show makes the item active, full-sized and opaque,
 * tweens on its node carry it, and Hide ends the move and frees it. The rising and the jumping
 * kind start from where the node stands, so place them before StartMove; the flying kind takes its
 * start as an argument.
 */
#include "ui/effects/MoveText.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"

namespace vorak {

VORAK_COMPONENT(UpText);
VORAK_COMPONENT(ParabolaText);
VORAK_COMPONENT(FlyingText);

void MoveText::Awake() {
    tx_Main = Bind<Text>("tx_Main");
    cg = GetNode()->As<FadeGroup>();
    // Noted once, before a borrower can move the item to another parent, because Hide needs it for
    // the way back.
    layer_ = GetNode()->Parent();
}

void MoveText::SetText(const std::string& text, Color color, int fontSize) {
    tx_Main->SetText(text);
    tx_Main->SetColor(color);
    tx_Main->SetFontSize(static_cast<float>(fontSize));
}

void MoveText::Show() {
    SetActive(true);
    GetNode()->SetScale(1);
    cg->alpha = 1;
}

void MoveText::Hide() {
    // This also ends the spin of a flying text, which loops for ever and would not stop by itself.
    Tweens::Kill(GetNode());
    if (layer_) GetNode()->SetParent(layer_);
    SetActive(false);
}

void UpText::SetText_BG(const std::string& text, Color color) {
    tx_Main->SetText(text);
    tx_Main->SetColor(color);
    Bind("sp_BG")->SetActive(true);
}

void UpText::StartMove(float distance, float time, Ease ease) {
    Show();
    Node* node = GetNode();
    // The time counts for each half: 0.5 means half a second of rising and then another half of
    // fading.
    Tweens::Sequence(node)
        .Append(Tweens::LocalMoveY(node, node->LocalPosition().y + distance, time).SetEase(ease))
        .Append(Tweens::Fade(cg, 0, time).SetEase(ease))
        .OnComplete([this] { Hide(); });
}

void ParabolaText::StartMove(float time, Ease ease) {
    Show();
    Node* node = GetNode();
    const Vec2 from = node->LocalPosition();
    const float sideways = Random::Range(-150.f, 150.f);
    const Vec2 peak = from + Vec2{sideways, 145};
    // The landing lies 95 further to the same side and 105 below the peak: a sideways of -100
    // gives (-100, 145) and then (-195, 40), seen from the start.
    const Vec2 landing = from + Vec2{sideways + (sideways < 0 ? -95.f : 95.f), 40};
    Tweens::Sequence(node)
        .Append(Tweens::LocalPath(node, {peak, landing}, time).SetEase(ease))
        .Join(Tweens::Fade(cg, 0, time).SetEase(ease))
        .Join(Tweens::Scale(node, 0.f, time).SetEase(Ease::Linear))
        .OnComplete([this] { Hide(); });
}

void FlyingText::Configure(const Attributes& attributes) {
    explosionTime = attributes.GetFloat("explosionTime", explosionTime);
    moveSpeed = attributes.GetFloat("moveSpeed", moveSpeed);
}

void FlyingText::StartMove(const std::string& text, Vec2 start, Vec2 end, Del_Void first, Del_Void second) {
    Show();
    tx_Main->SetText(text);
    Node* node = GetNode();
    node->SetWorldPosition(start);
    node->SetRotation(0);
    // A tween of its own, since the turning has to last through the burst and the flight that
    // follows it.
    Tweens::Spin(node, 360, Random::Range(1.f, 2.5f)).SetEase(Ease::Linear).SetLoops(Tween::kForever);

    const auto arrive = [this, first = std::move(first), second = std::move(second)] {
        Hide();
        if (first) first();
        if (second) second();
    };
    const Vec2 direction = Vec2{0, 1}.Rotated(static_cast<float>(Random::Range(0, 360)));
    const Vec2 burst = start + direction * Random::Range(0.3f, 1.5f);
    Tweens::Sequence(node)
        .Append(Tweens::Move(node, burst, explosionTime).SetEase(explosionEase))
        .Append(Tweens::Move(node, burst - Vec2{0, 0.3f}, 0.1f).SetEase(Ease::Linear))
        .OnComplete([this, end, arrive] {
            // Made only when the burst is over. Being speed based, it takes longer for a far goal:
            // at a moveSpeed of 10, 5 units take half a second.
            Tweens::Move(GetNode(), end, moveSpeed).SetSpeedBased().SetEase(moveEase).OnComplete(arrive);
        });
}

}  // namespace vorak
