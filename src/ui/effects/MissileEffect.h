// An effect that flies along a slightly bent path and then returns to its pool.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace vorak {

class MissileEffect : public Component {
public:
    // Between world positions. Gives the flight, which can be awaited.
    Tween Show(Vec2 start, Vec2 end, Del_Void onArrival = {});
};

}  // namespace vorak
