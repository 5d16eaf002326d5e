/*
 * Draws one icon of the bottom bar as chosen or not: the name and the marker appear or vanish at
 * once, while the picture grows or shrinks over tweenTime.
 */
#include "lobby/LobbyIcon.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"

namespace vorak {

VORAK_COMPONENT(LobbyIcon);

void LobbyIcon::Configure(const Attributes& attributes) {
    tweenTime = attributes.GetFloat("tweenTime", tweenTime);
    tweenScale = attributes.GetFloat("tweenScale", tweenScale);
}

void LobbyIcon::Awake() {
    sp_Icon = Bind<Image>("Icon");
    go_Name = Bind("Text_Name");
    go_Selected = Bind("Selected");
}

void LobbyIcon::SetSelected(bool isSelected) {
    go_Name->SetActive(isSelected);
    go_Selected->SetActive(isSelected);
    // A quick change of page can come mid-tween; without this, two tweens would pull at the same
    // scale.
    Tweens::Kill(sp_Icon->GetNode());
    Tweens::Scale(sp_Icon->GetNode(), isSelected ? tweenScale : 1, tweenTime).SetEase(Ease::OutBack);
}

}  // namespace vorak
