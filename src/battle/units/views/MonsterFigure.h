// A monster's picture and its animations. It sits on the monster's own node, beside a FadeGroup and a UnitShadow.
//
// Children: "Shadow", and "SpriteAnimation" (a ShakeObject, pivot at the feet) holding the two SkeletonViews "Outline",
// which glows behind the target, and "Sprite" with its "HitPoint".
#pragma once

#include "battle/units/views/MonsterView.h"
#include "engine/scene/Component.h"

namespace vorak {

class ShakeObject;
class SkeletonView;

class MonsterFigure : public Component, public MonsterView {
public:
    void SetPicture(const std::string& resName, float scale) override;
    void SetOutline(bool shown) override;
    void Flip(bool isFlip) override;
    Node* HitPoint() const override { return hitPoint_; }

    void PlaySummon(float seconds, Del_Void onEnd) override;
    void PlayIdle() override;
    void PlayAttack(Del_Void onEnd) override;
    Routine PlayHit() override;
    void PlayDeath(Del_Void onEnd) override;

protected:
    void Awake() override;

private:
    void Play(std::string_view clip, bool loop = false);
    void Settle();

    FadeGroup* cg_Main = nullptr;
    Node* spriteAnimationParent = nullptr;
    ShakeObject* shakeObject = nullptr;
    SkeletonView* mainSprite = nullptr;
    SkeletonView* outline_ = nullptr;
    Node* shadowSprite = nullptr;
    Node* hitPoint_ = nullptr;
    // The template flattens the shadow.
    Vec2 shadowScale_;
    float scale_ = 1;
};

}  // namespace vorak
