// What a Tween handle refers to: one changing value, or a sequence of such and of callbacks. Private to motion/.
#pragma once

#include "engine/motion/Tween.h"

namespace vorak {

struct TweenState {
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
        bool done = false;
    };

    // Makes a tween and lets it run.
    static std::shared_ptr<TweenState> Launch(const Object* target, float seconds);

    bool IsAlive() const { return !ended && (!hasTarget || target); }
    bool Concerns(const Object* object) const;
    // Delay and loops included; an endless tween counts as one loop.
    float Length() const;
    void AddStep(float at, std::shared_ptr<TweenState> step);
    // Goes to `time` seconds after its launch. True at the end.
    bool Seek(float time);

    Ref<const Object> target;
    bool hasTarget = false;
    // Takes the start value and gives the distance to the end.
    std::function<float()> begin;
    std::function<void(float progress)> apply;
    std::vector<Step> steps;
    float lastAppend = 0;

    float duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool speedBased = false;
    std::function<void()> onComplete;

    float elapsed = 0;
    int loop = 0;
    bool begun = false;
    // A sequence runs it, not the frame loop.
    bool nested = false;
    bool ended = false;

private:
    void Show(int inLoop, float progress);
    void PlaySteps(float time);
    void RewindSteps(float time);
};

}  // namespace vorak
