/*
 * Matches bones and sheet parts by name once, at construction, then poses and paints them on each
 * draw. Draw works in two passes: it places the bones, parents first, and then paints the parts in
 * sheet order, whatever the order of their bones.
 */
#include "engine/figure/Puppet.h"

#include <algorithm>

namespace vorak {

Puppet::Puppet(const Rig& rig, const Sheet& sheet) : rig_(&rig), sheet_(&sheet) {
    for (const Rig::Bone& bone : rig.bones) {
        const auto part = std::ranges::find(sheet.parts, bone.name, &SheetPart::id);
        // Reads a joint stored earlier in this loop, so a parent must precede its children.
        const Vec2 inherited = bone.parent ? joints_[*bone.parent] : Vec2{};
        joints_.push_back(part == sheet.parts.end() ? inherited : part->pivot);
    }
    for (const SheetPart& part : sheet.parts) partBones_.push_back(rig.FindBone(part.id));
}

void Puppet::Draw(Painter& painter, const Pose& pose, const Paint& paint) const {
    struct Placement {
        Transform transform;
        float alpha = 1;
    };
    std::vector<Placement> placed;
    placed.reserve(joints_.size());
    const auto placementOf = [&placed](std::optional<std::size_t> bone) { return bone ? placed[*bone] : Placement{}; };

    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const BonePose& bone = pose.at(i);
        Transform local = Transform::Make(joints_[i] + bone.move, bone.turn, bone.scale);
        // Shifts the origin so that the bone turns and scales about its joint: the joint itself
        // lands on joint + move, whatever the turn.
        local.origin = local.Apply(-joints_[i]);
        const Placement parent = placementOf(rig_->bones[i].parent);
        placed.push_back({parent.transform * local, parent.alpha * bone.alpha});
    }

    for (std::size_t i = 0; i < partBones_.size(); ++i) {
        const SheetPart& part = sheet_->parts[i];
        const Placement placement = placementOf(partBones_[i]);
        Paint partPaint = paint;
        // Alphas multiply down the bones and may exceed 1; the cap lets a pose fade the paint but
        // not strengthen it.
        partPaint.color.a *= std::min(placement.alpha, 1.f);
        if (partPaint.color.a > 0) painter.Draw(*part.sprite, part.bounds, placement.transform, partPaint);
    }
}

}  // namespace vorak
