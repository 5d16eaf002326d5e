/*
 * Turns clips into poses: Sample evaluates the curves of each track at one time, and Mix blends
 * two poses bone by bone. Bones without a track keep their rest pose.
 */
#include "engine/figure/Rig.h"

#include <algorithm>
#include <cmath>

namespace vorak {

// The remainder brings the turn difference into -180 to 180. From 350 to 10 it is -20, so halfway
// gives 10 - 20 * 0.5 = 0 rather than 180.
BonePose Mix(const BonePose& from, const BonePose& to, float t) {
    return {.move = Lerp(from.move, to.move, t),
            .turn = to.turn + std::remainder(from.turn - to.turn, 360.f) * (1 - t),
            .scale = Lerp(from.scale, to.scale, t),
            .alpha = Lerp(from.alpha, to.alpha, t)};
}

Vec2 Curve::At(float time) const {
    // Finds the first key later than `time`, so the divisor below is above zero even exactly on a
    // key. Times outside the keys hold the first or last value; there must be at least one key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *std::prev(next);
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

std::optional<std::size_t> Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return static_cast<std::size_t>(found - bones.begin());
}

const Clip* Rig::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

Pose Rig::Sample(const Clip& clip, float time) const {
    Pose pose(bones.size());
    for (const Clip::Track& track : clip.tracks) {
        pose.at(track.bone) = {.move = track.move.At(time),
                               .turn = track.turn.At(time).x,
                               .scale = track.scale.At(time),
                               .alpha = track.alpha.At(time).x};
    }
    return pose;
}

}  // namespace vorak
