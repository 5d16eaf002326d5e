// Shakes its node sideways. However shakes overlap, and even when one is stopped, the node ends where it began.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vorak {

class ShakeObject : public Component {
public:
    Routine Shake(float amount, float duration);
    // A recoil that swings out and dies down.
    Routine ShakeHit(float power);

private:
    // Shared by the shakes under way; the last one to let go puts the node back.
    class Origin;

    std::shared_ptr<Origin> HoldOrigin();

    std::weak_ptr<Origin> originPos;
};

}  // namespace vorak
