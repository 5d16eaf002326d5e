/*
 * Plays the close-up of a striking character, the camera shake and the hit flash. Awake binds the
 * children and records how the character stands, and each close-up is laid out from that record. A
 * close-up borrows the monsters' own nodes: Gather saves their transforms and moves them into the
 * panel, and the end of the animation puts them back before the panel is hidden and the caller is
 * told. Until that end the monsters belong to the panel.
 */
#include "battle/effects/SkillStageView.h"

#include "engine/figure/SkeletonView.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "ui/effects/ShakeObject.h"

namespace vorak {
namespace {

// A lone monster up to this size is put in the middle of the close-up; larger ones stay where they stand.
constexpr int kLargestCentredSize = 2;
constexpr float kCentredScale = 1.4f;

}  // namespace

VORAK_COMPONENT(SkillStageView);

void SkillStageView::Awake() {
    tr_AreaAttackPos = Bind("AreaAttackPos");
    sp_HitPlayer = Bind<Image>("HitPlayer");
    playerAttackUI = Bind("PlayerAttackUI");
    characterAnim = Bind<SkeletonView>("PlayerAttackUI/CharacterAnim");
    enemyHitPos = Bind("PlayerAttackUI/EnemyHitPos");
    // Read before the first close-up, because PlayCloseUp overwrites both values.
    originPos = characterAnim->GetNode()->LocalPosition();
    originScale_ = characterAnim->GetNode()->Scale();
    sp_HitPlayer->SetActive(false);
    playerAttackUI->SetActive(false);
}

void SkillStageView::ShakeCamera(float amount, float seconds) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    auto* cameraShake = camera->GetNode()->Get<ShakeObject>();
    // The shaker is added to the camera on the first shake and found again on later ones.
    if (!cameraShake) cameraShake = camera->GetNode()->Add<ShakeObject>();
    StartRoutine(cameraShake->Shake(amount, seconds));
}

void SkillStageView::FlashHit() {
    // A hit during a running flash starts it afresh from transparent. One flash fades in for 0.35
    // seconds and out for as long.
    Tweens::Kill(sp_HitPlayer);
    sp_HitPlayer->SetActive(true);
    sp_HitPlayer->SetColor(Color::White().WithAlpha(0));
    Tweens::Fade(sp_HitPlayer, 1, 0.35f).SetEase(Ease::InOutQuad).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        sp_HitPlayer->SetActive(false);
    });
}

void SkillStageView::PlayCloseUp(CloseUp closeUp) {
    playerAttackUI->SetActive(true);
    Gather(closeUp.targets);

    // Applied to the recorded pose and not to the current one, so two mirrored close-ups in a row
    // do not flip the character back.
    const Vec2 side{closeUp.isMirrored ? -1.f : 1.f, 1};
    characterAnim->GetNode()->SetLocalPosition(originPos * side);
    characterAnim->GetNode()->SetScale(originScale_ * side);
    characterAnim->SetSkin(closeUp.isAwakened ? closeUp.character.skinNameAwaken : closeUp.character.skinName);

    // Runs after PlayCloseUp has returned, so it keeps its own copies of the list and the
    // callback.
    const auto close = [this, targets = closeUp.targets, onEnd = closeUp.onEnd] {
        for (MonsterUnit* monster : targets) {
            if (monster) monster->RevertBeforeTransform();
        }
        playerAttackUI->SetActive(false);
        onEnd();
    };
    characterAnim->Play(closeUp.character.attackAnimName, false,
                        {.onComplete = close, .onEvent = [onHit = closeUp.onHit](const std::string&) { onHit(); }});
}

void SkillStageView::Gather(const MonsterList& monsters) {
    for (const auto& monster : monsters) {
        // The transform has to be saved before the new parent and scale change it.
        monster->SetBeforeTransform();
        monster->GetNode()->SetParent(enemyHitPos);
        // A single monster of size 2 is centred and enlarged; one of size 3, or any in a group, is
        // only moved to the new parent.
        if (monsters.size() > 1 || monster->tableData.monsterSize > kLargestCentredSize) continue;
        monster->GetNode()->SetLocalPosition({});
        monster->GetNode()->SetScale(kCentredScale);
    }
}

}  // namespace vorak
