// An effect that is a skeletal animation: the SkeletonView on its child "Spine".
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vorak {

class SkeletonView;

class SpineEffect : public Component {
public:
    void Show(std::string_view animation, bool loop);
    void Show_ChangeSkin(std::string_view skin, std::string_view animation, bool loop);
    void SetSpineSize(Vec2 scale);
    void Hide() { SetActive(false); }

protected:
    void Awake() override;

private:
    SkeletonView* spineAnimation = nullptr;
};

}  // namespace vorak
