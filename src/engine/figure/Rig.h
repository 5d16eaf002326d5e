// Bones and the clips that move them. A rig knows no measurements: the joints are those of the sheet that wears it.
// docs/assets.md describes the files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/motion/Ease.h"

namespace vorak {

// How far a bone is from its rest.
struct BonePose {
    Vec2 move;
    float turn = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

// One entry for each bone of a rig.
using Pose = std::vector<BonePose>;

// Turns go the shorter way round.
BonePose Mix(const BonePose& from, const BonePose& to, float t);

// One value over time. Turn and alpha use x alone.
struct Curve {
    struct Key {
        float time = 0;
        Vec2 value;
        // On the way to this key.
        Ease ease = Ease::InOutSine;
    };

    Vec2 At(float time) const;

    // In order of time, the first at 0.
    std::vector<Key> keys;
};

struct Clip {
    struct Track {
        std::size_t bone = 0;
        Curve move;
        Curve turn;
        Curve scale;
        Curve alpha;
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    float length = 0;
    // Of two for one bone, the later holds.
    std::vector<Track> tracks;
    // In order of time.
    std::vector<Event> events;
};

struct Rig {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
    };

    // "6_Figure/Rig/<name>.xml", read once. Both throw for a faulty rig, and say where the fault is.
    static const Rig& Load(std::string_view name);
    static Rig Parse(std::string_view xml, std::string_view origin);

    std::optional<std::size_t> FindBone(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;
    Pose Sample(const Clip& clip, float time) const;

    // Parents come before their children.
    std::vector<Bone> bones;
    std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace vorak
