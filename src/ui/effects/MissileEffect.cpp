/*
 * Sends a node along a bent path, speeding up and shrinking to a tenth of its size, then hides it
 * and tells the caller.
 */
#include "ui/effects/MissileEffect.h"

#include "engine/core/Random.h"
#include "engine/templates/Templates.h"
#include "ui/ObjPool.h"

namespace vorak {

VORAK_COMPONENT(MissileEffect);

Tween MissileEffect::Show(Vec2 start, Vec2 end, Del_Void onArrival) {
    constexpr float kFlightTime = 0.75f;
    const auto bend = static_cast<float>(Random::Range(-20, 20) * (start.x > end.x ? -1 : 1));
    // Dividing by the cosine keeps the control point level with the middle of the line: over 10
    // units, a bend of 20 degrees puts it 5 along and about 1.82 aside.
    const Vec2 control = start + (end - start).Rotated(bend) * (0.5f / std::cos(Radians(bend)));

    Node* node = GetNode();
    node->SetWorldPosition(start);
    node->SetScale(1);
    return Tweens::Sequence(node)
        .Append(Tweens::Path(node, {control, end}, kFlightTime, PathType::CatmullRom).SetEase(Ease::InCubic))
        .Join(Tweens::Scale(node, 0.1f, kFlightTime).SetEase(Ease::InCubic))
        .OnComplete([node, onArrival = std::move(onArrival)] {
            node->As<ObjPoolContent>()->Hide();
            if (onArrival) onArrival();
        });
}

}  // namespace vorak
