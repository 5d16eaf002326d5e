// An animated figure: the bones and clips of a rig, wearing the parts of a skin. The middle of the skin's bottom edge
// stands on the node's pivot; a negative x scale mirrors it. Clips run on scaled time while the node is active, drawn
// or not.
//
// Attributes: rig, skin ("Skin/<name>" or "Monster/<name>"; a bare name is a skin), clip, loop (true unless given).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/figure/Puppet.h"
#include "engine/render/Graphic.h"

namespace vorak {

class SkeletonView : public Graphic {
public:
    // These belong to one playing of a clip, and are dropped when another replaces it. A looping clip raises its events
    // on every lap and never completes.
    struct Callbacks {
        std::function<void()> onComplete = {};
        std::function<void(const std::string& name)> onEvent = {};
    };

    // A missing rig, skin or clip throws. Another rig ends the clip; another skin does not.
    void SetRig(std::string_view rig);
    void SetSkin(std::string_view skin);
    bool HasClip(std::string_view clip) const;
    void Play(std::string_view clip, bool loop) { Play(clip, loop, Callbacks{}); }
    void Play(std::string_view clip, bool loop, Callbacks callbacks);
    const std::string& CurrentClip() const { return playing_.name; }
    Pose CurrentPose() const;

    // The skin at rest, in one piece; null without a skin.
    const Sprite* Picture() const { return picture_; }
    Vec2 SkinSize() const { return sheet_ ? sheet_->size : Vec2{}; }

    void Draw(Painter& painter) override;

protected:
    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    struct Playing {
        std::string name;
        const Clip* clip = nullptr;
        bool loop = false;
        Callbacks callbacks;
        double elapsed = 0;
        // Counted over all laps.
        std::size_t eventsRaised = 0;
        // The pose that this clip fades in from; empty for none.
        Pose from;
    };

    void Dress();
    // The next event whose time has come, or null.
    const Clip::Event* TakeDueEvent();

    const Rig* rig_ = nullptr;
    const Sheet* sheet_ = nullptr;
    const Sprite* picture_ = nullptr;
    std::optional<Puppet> puppet_;
    Playing playing_;
    // The share of a lap by which this skin's loops run ahead, so that a squad does not breathe and blink as one.
    float phase_ = 0;
};

}  // namespace vorak
