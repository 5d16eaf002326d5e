/*
 * Activates an effect and plays a clip on its child skeleton, with a change of skin if asked.
 */
#include "ui/effects/SpineEffect.h"

#include "engine/figure/SkeletonView.h"
#include "engine/templates/Templates.h"

namespace vorak {

VORAK_COMPONENT(SpineEffect);

void SpineEffect::Awake() {
    spineAnimation = Bind<SkeletonView>("Spine");
}

void SpineEffect::Show(std::string_view animation, bool loop) {
    SetActive(true);
    // An empty name starts no clip, so the call only activates the effect.
    if (!animation.empty()) spineAnimation->Play(animation, loop);
}

void SpineEffect::Show_ChangeSkin(std::string_view skin, std::string_view animation, bool loop) {
    Show(animation, loop);
    spineAnimation->SetSkin(skin);
}

void SpineEffect::SetSpineSize(Vec2 scale) {
    spineAnimation->GetNode()->SetScale(scale);
}

}  // namespace vorak
