// Sparks, smoke and confetti, drawn among the node's siblings and moving with the node. It starts anew whenever it is
// shown, and runs on scaled time. A particle's place is computed from its age, so an undrawn emitter costs nothing.
//
//   <ParticleEmitter sprite="fx_spark" blend="additive" burst="24" life=".3 .6" speed="200 500" drag="4"
//                    gravity="0 -600" particleSize="16 32" sizes="1 1 0" colors="#fff #ffd257 #ff7a2f00"/>
//
// A range is "least most" or one number; each particle draws its own value. Angles are degrees, anticlockwise, 0 to the
// right. A curve is any number of values, spread evenly over a particle's life.
//
//   sprite        one name, or several to choose from; plain squares without one
//   delay         seconds before anything happens
//   burst         how many appear at once; with repeat="SECONDS", again and again
//   rate          how many appear each second
//   duration      for how long `rate` and `repeat` go on (0, the default: for ever)
//   prewarm       true: as if it had been running already when it is shown
//   size, area    particles appear anywhere in the node's rectangle, or with area="ellipse" or "ring" in or on its oval
//   life          range, in seconds (1)
//   speed         range, in units a second (0)
//   direction     where they fly (90), give or take half of `spread` (360)
//   radial        true: they fly away from the middle instead, or toward it with a negative speed
//   gravity       "x y", in units a second squared
//   drag          how fast they slow down: after 1/drag seconds about a third of the speed is left
//   sway          "units cycles-per-second" of drifting from side to side
//   particleSize  range of widths (the sprite's own); `stretch` multiplies the width alone
//   angle, spin   ranges: the turn at birth, and degrees a second
//   aligned       true: the sprite's right side points the way it flies
//   sizes         curve of factors on the size
//   alphas        curve of opacities
//   colors        curve of colours; `palette` is a list from which each particle takes one. Both multiply `color`
#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace vorak {

class ParticleEmitter : public Graphic {
public:
    void Restart();
    // Whether any particle is alive or still to come.
    bool IsPlaying() const;

    void Draw(Painter& painter) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { Restart(); }

private:
    enum class Area { Rectangle, Ellipse, Ring };

    // Seconds since the first particle was due.
    double Clock() const;
    void DrawParticle(Painter& painter, std::uint64_t number, float age) const;

    std::vector<const Sprite*> sprites_;
    float delay_ = 0;
    int burst_ = 0;
    float repeat_ = 0;
    float rate_ = 0;
    float duration_ = 0;
    bool prewarm_ = false;
    Area area_ = Area::Rectangle;
    // Ranges, from x to y.
    Vec2 life_{1, 1};
    Vec2 speed_;
    Vec2 width_;
    Vec2 angle_;
    Vec2 spin_;
    float direction_ = 90;
    float spread_ = 360;
    bool radial_ = false;
    Vec2 gravity_;
    float drag_ = 0;
    Vec2 sway_;
    float stretch_ = 1;
    bool aligned_ = false;
    std::vector<float> sizes_;
    std::vector<float> alphas_;
    std::vector<Color> colors_;
    std::vector<Color> palette_;

    double startedAt_ = 0;
    // On the emitter's own clock.
    double lastBirth_ = 0;
    std::uint64_t seed_ = 0;
};

}  // namespace vorak
