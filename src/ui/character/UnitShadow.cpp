/*
 * Gives the shadow image the picture that the main graphic shows now, and fits the sizes of both
 * nodes to it.
 */
#include "ui/character/UnitShadow.h"

#include "engine/figure/SkeletonView.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"

namespace vorak {

VORAK_COMPONENT(UnitShadow);

void UnitShadow::Awake() {
    mainImg = Bind<Graphic>("Sprite");
    shadowImg = Bind<Image>("Shadow");
}

void UnitShadow::Refresh() {
    Node* main = mainImg->GetNode();
    const auto* figure = main->Get<SkeletonView>();
    const Sprite* picture = figure ? figure->Picture() : main->As<Image>()->GetSprite();
    shadowImg->SetSprite(picture);
    // A null picture has already been passed on to the shadow; both sizes stay as they were.
    if (!picture) return;
    main->SetSize(picture->size);
    shadowImg->SetNativeSize();
}

}  // namespace vorak
