// Keeps the image "Shadow" showing the same picture as "Sprite", which is an Image or a SkeletonView. The template
// flattens and darkens the shadow.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Graphic;
class Image;

class UnitShadow : public Component {
public:
    // Call it after the picture has changed.
    void Refresh();

protected:
    void Awake() override;
    void Start() override { Refresh(); }

private:
    Graphic* mainImg = nullptr;
    Image* shadowImg = nullptr;
};

}  // namespace vorak
