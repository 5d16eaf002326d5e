// The interpreter's parts of the battle screen. It sits on the interpreter's node and shakes the main camera.
//
// Children: "AreaAttackPos"; the Image "HitPlayer" over the whole screen; and the close-up panel "PlayerAttackUI", with
// the SkeletonView "CharacterAnim" (left of its parent's middle) and the anchor "EnemyHitPos" for the monsters.
#pragma once

#include "battle/effects/SkillStage.h"
#include "engine/scene/Component.h"

namespace vorak {

class Image;
class SkeletonView;

class SkillStageView : public Component, public SkillStage {
public:
    Vec2 AreaAttackPosition() const override { return tr_AreaAttackPos->WorldPosition(); }
    void ShakeCamera(float amount, float seconds) override;
    void FlashHit() override;
    void PlayCloseUp(CloseUp closeUp) override;

    Node* tr_AreaAttackPos = nullptr;

protected:
    void Awake() override;

private:
    void Gather(const MonsterList& monsters);

    Image* sp_HitPlayer = nullptr;
    Node* playerAttackUI = nullptr;
    SkeletonView* characterAnim = nullptr;
    Node* enemyHitPos = nullptr;
    Vec2 originPos;
    Vec2 originScale_;
};

}  // namespace vorak
