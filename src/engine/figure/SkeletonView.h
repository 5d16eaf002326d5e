// An animated figure: the bones and clips of a rig, wearing the parts of a skin. Its feet stand on the node's pivot and
// it faces right; a negative x scale mirrors it. Clips run on scaled time, drawn or not.
//
// Attributes: rig, skin ("Skin/<name>" or "Monster/<name>"; a bare name is a skin), clip, loop.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Graphic.h"

namespace vorak {

class SkeletonView : public Graphic {
public:
    // These belong to one playing of a clip, and are dropped when another replaces it.
    struct Callbacks {
        std::function<void()> onComplete;
        std::function<void(const std::string& name)> onEvent;
    };

    void SetRig(std::string_view rig);
    void SetSkin(std::string_view skin);
    bool HasClip(std::string_view clip) const;
    void Play(std::string_view clip, bool loop, Callbacks callbacks = {});
    const std::string& CurrentClip() const;
    // The size of the skin's picture.
    Vec2 SkinSize() const;

    void Draw(Painter& painter) override;
};

}  // namespace vorak
