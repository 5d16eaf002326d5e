/*
 * Draws particles without storing any of them: each frame works them out again from their number,
 * their age and the emitter's seed. Restart fixes the start time, the last birth and the seed, and
 * Clock turns the present time into the emitter's own. Draw finds the births that may still be
 * alive and hands each to DrawParticle. A particle must roll the same dice in the same order in
 * every frame, or it would jump about.
 */
#include "engine/render/ParticleEmitter.h"

#include <sstream>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {
namespace {

constexpr float kPlainWidth = 10;

// The same numbers for the same seed, so that a particle need not be stored (SplitMix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    // From 0 to below 1.
    float Next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        // The top 24 bits fit a float exactly, so the result cannot round up to 1.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }
    float Within(Vec2 range) { return Lerp(range.x, range.y, Next()); }
    template <class T>
    T Pick(const std::vector<T>& choices, T fallback) {
        // An empty list rolls no dice. With three choices, 0.99 gives 2.97 and so index 2.
        return choices.empty() ? fallback : choices[static_cast<std::size_t>(double{Next()} * choices.size())];
    }

private:
    std::uint64_t state_;
};

// Reads a curve of evenly spaced points at a progress from 0 to 1: with three points, 0.75 gives
// 1.5, halfway between the second and the third. A single point holds throughout.
template <class T>
T Sample(const std::vector<T>& curve, float progress, T fallback) {
    if (curve.empty()) return fallback;
    const float at = progress * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], at - static_cast<float>(index));
}

std::vector<std::string> Words(const Attributes& attributes, std::string_view name) {
    std::istringstream stream(attributes.GetString(name));
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Color> Colors(const Attributes& attributes, std::string_view name) {
    std::vector<Color> colors;
    for (const std::string& word : Words(attributes, name)) {
        const auto color = Color::Parse(word);
        if (!color) attributes.Fail(fmt::format("\"{}\" is no colour", word));
        colors.push_back(*color);
    }
    return colors;
}

// Calls `visit` with the number and age of each of a series of births, `interval` apart, that may still be alive.
template <class Visitor>
void VisitBirths(double interval, double now, double lastBirth, double longestLife, const Visitor& visit) {
    // With births 0.5 apart, now at 3.2 and a longest life of 1, ceil(4.4) starts at number 5; 5
    // and 6 are visited, aged 0.7 and 0.2. While now is negative, during a delay, nothing is
    // visited.
    const auto first = static_cast<std::uint64_t>(std::max(std::ceil((now - longestLife) / interval), 0.0));
    for (std::uint64_t number = first; number * interval <= std::min(now, lastBirth); ++number) {
        visit(number, static_cast<float>(now - number * interval));
    }
}

}  // namespace

VORAK_COMPONENT(ParticleEmitter);

void ParticleEmitter::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    for (const std::string& name : Words(attributes, "sprite")) {
        sprites_.push_back(Sprites::Find(name));
        if (!sprites_.back()) attributes.Fail(fmt::format("there is no picture \"{}\"", name));
    }
    delay_ = attributes.GetFloat("delay", delay_);
    burst_ = attributes.GetInt("burst", burst_);
    repeat_ = attributes.GetFloat("repeat", repeat_);
    rate_ = attributes.GetFloat("rate", rate_);
    duration_ = attributes.GetFloat("duration", duration_);
    prewarm_ = attributes.GetBool("prewarm", prewarm_);
    area_ = attributes.GetEnum("area", {"rectangle", "ellipse", "ring"}, area_);
    life_ = attributes.GetVec2("life", life_);
    // DrawParticle divides by a life drawn from this range.
    if (life_.x <= 0 || life_.y < life_.x) attributes.Fail("life is \"least most\", both above 0");
    speed_ = attributes.GetVec2("speed", speed_);
    radial_ = attributes.GetBool("radial", radial_);
    direction_ = attributes.GetFloat("direction", direction_);
    spread_ = attributes.GetFloat("spread", radial_ ? 0 : spread_);
    gravity_ = attributes.GetVec2("gravity", gravity_);
    drag_ = attributes.GetFloat("drag", drag_);
    sway_ = attributes.GetVec2("sway", sway_);
    width_ = attributes.GetVec2("particleSize", width_);
    stretch_ = attributes.GetFloat("stretch", stretch_);
    angle_ = attributes.GetVec2("angle", angle_);
    spin_ = attributes.GetVec2("spin", spin_);
    aligned_ = attributes.GetBool("aligned", aligned_);
    sizes_ = attributes.GetFloats("sizes");
    alphas_ = attributes.GetFloats("alphas");
    colors_ = Colors(attributes, "colors");
    palette_ = Colors(attributes, "palette");
}

void ParticleEmitter::Restart() {
    startedAt_ = Time::Now();
    const bool goesOn = rate_ > 0 || repeat_ > 0;
    // Measured on Clock(), which prewarm starts one longest life ahead, so the end moves by as
    // much: a duration of 5 and a life of up to 2 give 7, still 5 seconds after the delay.
    lastBirth_ = !goesOn ? 0 : duration_ > 0 ? duration_ + (prewarm_ ? life_.y : 0) : INFINITY;
    // The low 32 bits stay free for the particle numbers that DrawParticle adds.
    seed_ = static_cast<std::uint64_t>(Random::Range(0, 1 << 30)) << 32;
}

bool ParticleEmitter::IsPlaying() const {
    // The last particle born may live for the longest life. This also holds during the delay, when
    // Clock() is negative.
    return IsLive() && lastBirth_ >= 0 && Clock() < lastBirth_ + life_.y;
}

double ParticleEmitter::Clock() const {
    return Time::Now() - startedAt_ - delay_ + (prewarm_ ? life_.y : 0);
}

void ParticleEmitter::Draw(Painter& painter) {
    if (!IsPlaying()) return;
    // Bursts take the even numbers and the steady stream the odd ones.
    const auto drawBurst = [&](std::uint64_t round, float age) {
        // With bursts of 3, round 2 takes the numbers 12, 14 and 16.
        for (int i = 0; i < burst_; ++i) DrawParticle(painter, 2 * (round * burst_ + i), age);
    };
    const double now = Clock();
    if (repeat_ > 0) {
        VisitBirths(repeat_, now, lastBirth_, life_.y, drawBurst);
    } else if (now >= 0 && now < life_.y) {
        drawBurst(0, static_cast<float>(now));
    }
    if (rate_ > 0) {
        VisitBirths(1.0 / rate_, now, lastBirth_, life_.y,
                    [&](std::uint64_t number, float age) { DrawParticle(painter, 2 * number + 1, age); });
    }
}

void ParticleEmitter::DrawParticle(Painter& painter, std::uint64_t number, float age) const {
    static const Sprite kPlain{.size = {kPlainWidth, kPlainWidth}};
    Dice dice(seed_ + number);
    const float progress = age / dice.Within(life_);
    // The births were chosen by the longest life, so particles with a shorter one are dropped
    // here.
    if (progress >= 1) return;

    const Rect box = GetNode()->LocalRect();
    const Vec2 outward = Vec2{1, 0}.Rotated(dice.Next() * 360);
    Vec2 offset = outward;
    if (area_ == Area::Rectangle) offset = {dice.Within({-1, 1}), dice.Within({-1, 1})};
    // The root spreads the particles evenly over the area: a quarter of them fall within half the
    // radius.
    if (area_ == Area::Ellipse) offset = outward * std::sqrt(dice.Next());
    offset = offset * box.Size() / 2;

    Vec2 heading = Vec2{1, 0}.Rotated(direction_);
    // The exact centre has no direction to normalise, so the random one serves there.
    if (radial_) heading = offset == Vec2{} ? outward : offset / offset.Length();
    heading = heading.Rotated(spread_ * (dice.Next() - 0.5f));
    const Vec2 launch = heading * dice.Within(speed_);

    // The solution of v' = gravity - drag * v.
    const float kept = std::exp(-drag_ * age);
    // This is the integral of kept over the age, and fallen is the integral of this. Without drag
    // they become age and half its square, which avoids a division by zero.
    const float coasted = drag_ > 0 ? (1 - kept) / drag_ : age;
    const float fallen = drag_ > 0 ? (age - coasted) / drag_ : age * age / 2;
    const Vec2 velocity = launch * kept + gravity_ * coasted;
    Vec2 position = box.Center() + offset + launch * coasted + gravity_ * fallen;
    // A phase of its own for each particle keeps them from swaying in step.
    position.x += sway_.x * std::sin(Radians(360) * (sway_.y * age + dice.Next()));

    float angle = dice.Within(angle_);
    angle += dice.Within(spin_) * age;
    // The velocity leaves out the sway, so the particle does not turn with it.
    if (aligned_) angle += std::atan2(velocity.y, velocity.x) / Radians(1);

    const Sprite& sprite = *dice.Pick(sprites_, &kPlain);
    // The width sets the scale and the height follows: 20 for a sprite 40 wide gives 0.5. When the
    // upper width is 0, the sprite keeps its own size.
    const float scale = (width_.y > 0 ? dice.Within(width_) / sprite.size.x : 1) * Sample(sizes_, progress, 1.f);
    Paint paint = paint_;
    paint.color = paint.color * dice.Pick(palette_, Color::White()) * Sample(colors_, progress, Color::White());
    paint.color.a *= Sample(alphas_, progress, 1.f);
    painter.Draw(sprite, {-sprite.size / 2, sprite.size / 2},
                 Transform::Make(position, angle, {scale * stretch_, scale}), paint);
}

}  // namespace vorak
