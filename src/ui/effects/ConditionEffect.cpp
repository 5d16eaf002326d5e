/*
 * Works out a condition from a piece id, puts its icon and name on the pop-up, and plays one
 * sequence over them: both grow while the name rises, then both fade while the icon shrinks.
 */
#include "ui/effects/ConditionEffect.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(ConditionEffect);

void ConditionEffect::Awake() {
    sp_icon = Bind<Image>("sp_icon");
    tx_Name = Bind<Text>("tx_Name");
}

void ConditionEffect::Show(int pieceId) {
    // Drops the last digit and keeps the four before it: 1234567 leaves 34567 and then 3456, while
    // 1200345 gives 34.
    const int conditionId = pieceId % 100000 / 10;
    sp_icon->SetSprite(Sprites::Find(fmt::format("SkillIcon_Atlas/icon_condition_{0}", conditionId)));
    tx_Name->SetText(LanguageCsv::GetString(fmt::format("SKILL_CONDITION_NAME_{0}", conditionId)));

    Node* icon = sp_icon->GetNode();
    Node* name = tx_Name->GetNode();
    Tweens::Kill(GetNode());
    GetNode()->SetScale(1);
    // The fade that ends a run leaves both colours transparent, so they are made opaque again
    // here.
    sp_icon->SetColor(Color::White());
    tx_Name->SetColor(Color::White());
    icon->SetScale(0);
    name->SetScale(0);
    name->SetLocalPosition({0, -200});
    Tweens::Sequence(GetNode())
        .Append(Tweens::Scale(icon, 1.f, 1).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(name, 1.f, 1).SetEase(Ease::OutCubic))
        .Join(Tweens::LocalMove(name, {0, -100}, 1).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(icon, 0.f, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(sp_icon, 0, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(tx_Name, 0, 0.5f).SetEase(Ease::Linear));
}

}  // namespace vorak
