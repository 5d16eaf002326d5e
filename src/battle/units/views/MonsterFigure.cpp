/*
 * Plays a monster's clips on two skeletons, picture and outline, and adds scale, tint and fade
 * tweens on top. Idle, attack and death first call Settle, which clears what the previous
 * animation left behind. Summon and death fade the whole figure and, like the attack, report their
 * end through `onEnd`.
 */
#include "battle/units/views/MonsterFigure.h"

#include "engine/figure/SkeletonView.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "ui/character/UnitShadow.h"
#include "ui/effects/ShakeObject.h"

namespace vorak {
namespace {

constexpr float kOutlineScale = 1.05f;
constexpr Color kHitTint{1, 0.2f, 0};

}  // namespace

VORAK_COMPONENT(MonsterFigure);

void MonsterFigure::Awake() {
    cg_Main = GetNode()->As<FadeGroup>();
    spriteAnimationParent = Bind("SpriteAnimation");
    shakeObject = spriteAnimationParent->As<ShakeObject>();
    mainSprite = Bind<SkeletonView>("SpriteAnimation/Sprite");
    outline_ = Bind<SkeletonView>("SpriteAnimation/Outline");
    hitPoint_ = Bind("Sprite/HitPoint");
    shadowSprite = Bind("Shadow");
    // Kept from the template so that repeated SetPicture calls scale from it instead of piling up.
    shadowScale_ = shadowSprite->Scale();
}

void MonsterFigure::SetPicture(const std::string& resName, float scale) {
    mainSprite->SetSkin("Monster/" + resName);
    outline_->SetSkin("Monster/" + resName);
    GetNode()->As<UnitShadow>()->Refresh();
    scale_ = scale;
    shadowSprite->SetScale(shadowScale_ * scale);
    // Also applies the new `scale_` to both skeletons, so it must follow the assignment above.
    Flip(false);
}

void MonsterFigure::SetOutline(bool shown) {
    // It stays active, so that its clip keeps in step with the picture's.
    outline_->SetAlpha(shown ? 1.f : 0.f);
}

void MonsterFigure::Flip(bool isFlip) {
    // A negative x mirrors the figure. At a scale of 2, a flipped picture gets (-2, 2) and its
    // outline (-2.1, 2.1).
    const Vec2 scale{isFlip ? -scale_ : scale_, scale_};
    mainSprite->GetNode()->SetScale(scale);
    outline_->GetNode()->SetScale(scale * kOutlineScale);
}

void MonsterFigure::PlaySummon(float seconds, Del_Void onEnd) {
    Play("summon");
    cg_Main->alpha = 0;
    Tweens::Fade(cg_Main, 1, seconds).SetEase(Ease::OutQuad).OnComplete(std::move(onEnd));
}

void MonsterFigure::PlayIdle() {
    Settle();
    Play("idle", true);
    // Squashes to 97% height and back without end, until Settle kills it.
    Tweens::Scale(spriteAnimationParent, Vec2{1, 0.97f}, 1.5f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MonsterFigure::PlayAttack(Del_Void onEnd) {
    // The endless idle tween scales the same node and would fight the attack's steps.
    Settle();
    Play("attack");
    Tweens::Sequence(spriteAnimationParent)
        .Append(Tweens::Scale(spriteAnimationParent, 1.2f, 0.2f))
        .Append(Tweens::Scale(spriteAnimationParent, 0.8f, 0.1f))
        .Append(Tweens::Scale(spriteAnimationParent, 1.f, 0.15f))
        .OnComplete(std::move(onEnd));
}

// Does not call Settle, so the idle tween goes on and the tint stays until the next idle, attack
// or death.
Routine MonsterFigure::PlayHit() {
    Play("hit");
    mainSprite->SetColor(kHitTint);
    co_await shakeObject->ShakeHit(10);
}

void MonsterFigure::PlayDeath(Del_Void onEnd) {
    Settle();
    Play("dead");
    // A summon fade may still be running and would pull the alpha back up.
    Tweens::Kill(cg_Main);
    cg_Main->alpha = 1;
    Tweens::Fade(cg_Main, 0, 1).SetEase(Ease::Linear).OnComplete(std::move(onEnd));
}

void MonsterFigure::Play(std::string_view clip, bool loop) {
    mainSprite->Play(clip, loop);
    outline_->Play(clip, loop);
}

void MonsterFigure::Settle() {
    Tweens::Kill(spriteAnimationParent);
    // A killed tween leaves the scale wherever it was.
    spriteAnimationParent->SetScale(1);
    mainSprite->SetColor(Color::White());
}

}  // namespace vorak
