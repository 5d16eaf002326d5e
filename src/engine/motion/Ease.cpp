/*
 * Computes the easing curves and finds them by name. Only the In form of a family is written out;
 * Evaluate mirrors it for the others. Both functions count on the enum's order, so a new family
 * must take the same place in Ease and in kFamilies.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace vorak {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas, worked out on u = 1 - t and flipped. At t = 0.5 stretch is 1.375, which picks
// the second arc and gives about 0.234.
float InBounce(float t) {
    constexpr float kStiffness = 7.5625f;
    const auto arc = [u = 1 - t](float middle, float height) {
        const float fromMiddle = u - middle / 2.75f;
        return 1 - (kStiffness * fromMiddle * fromMiddle + height);
    };
    const float stretch = (1 - t) * 2.75f;
    if (stretch < 1) return arc(0, 0);
    if (stretch < 2) return arc(1.5f, 0.75f);
    if (stretch < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Falls below 0 until t is about 0.63, so users must cope with results outside 0 to 1.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// In the order of Ease, which lists each family as In, Out, InOut. The last two are made from the first.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr std::array<Family, 6> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", InBack},
    {"Bounce", InBounce},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutQuad is 5, so index is 4: 4 / 3 picks Quad and 4 % 3 picks Out.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / kForms.size()).in;
    switch (index % kForms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int value = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            ++value;
            // InOutSine also starts with In, but the rest, OutSine, names no family, so the search
            // goes on.
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(value);
        }
    }
    return std::nullopt;
}

}  // namespace vorak
