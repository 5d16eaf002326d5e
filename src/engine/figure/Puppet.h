// A sheet fitted to a rig: each part hangs on the bone of its name and turns on its own pivot.
#pragma once

#include <optional>
#include <vector>

#include "engine/figure/Rig.h"
#include "engine/render/Painter.h"

namespace vorak {

class Puppet {
public:
    // Both must outlive the puppet.
    Puppet(const Rig& rig, const Sheet& sheet);

    void Draw(Painter& painter, const Pose& pose, const Paint& paint) const;

private:
    const Rig* rig_;
    const Sheet* sheet_;
    // For each bone. One without a part shares its parent's.
    std::vector<Vec2> joints_;
    // For each part. One without a bone stays where it is drawn.
    std::vector<std::optional<std::size_t>> partBones_;
};

}  // namespace vorak
