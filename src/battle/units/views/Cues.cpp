/*
 * Gives the battle rules short calls for sounds, effects and floating numbers, and passes them on
 * to the shared managers. Most visuals go on the node of the current battle's skill effect UI, so
 * they need a running battle.
 */
#include "battle/units/views/Cues.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "ui/SoundManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/MoveTextManager.h"

namespace vorak {
namespace {

constexpr Color kGainColor{0, 1, 0};
constexpr Color kLossColor{1, 0, 0};
constexpr int kCounterFontSize = 35;

// Shared by both gains, which differ in font size and rise.
void ShowGain(const Node* anchor, int amount, int fontSize, float rise) {
    MoveTextManager::Instance().ShowUpText(Cues::Layer(), anchor->WorldPosition(), kGainColor,
                                           fmt::format("+{0}", amount), fontSize, rise);
}

}  // namespace

void Cues::Sound(const std::string& name) {
    SoundManager::Instance().PlayEFX(name);
}

Node* Cues::Effect(std::string_view name, Vec2 position) {
    Node* effect = EffectManager::Instance().ShowEffect(name, position, Layer());
    // Callers can use the returned node unchecked; a missing effect ends in an exception.
    if (!effect) throw std::runtime_error(fmt::format("there is no effect {}", name));
    return effect;
}

Node* Cues::EffectOn(std::string_view name, const BaseUnit& unit) {
    return Effect(name, unit.hitPoint->WorldPosition());
}

void Cues::EffectBehind(std::string_view name, Node* anchor) {
    // Becomes a sibling of the anchor, since a child could not be ordered behind it. A missing
    // effect is skipped here, unlike in Effect.
    Node* effect = EffectManager::Instance().ShowEffect(name, anchor->WorldPosition(), anchor->Parent());
    if (effect) effect->SetAsFirstSibling();
}

void Cues::Gain(const Node* anchor, int amount) {
    ShowGain(anchor, amount, 50, 120);
}

void Cues::CounterGain(const Node* counter, int amount, float rise) {
    ShowGain(counter, amount, kCounterFontSize, rise);
}

void Cues::CounterLoss(Node* counter, int amount) {
    // Passes the counter itself where the gains pass the layer.
    MoveTextManager::Instance().ShowUpText(counter, counter->WorldPosition(), kLossColor, fmt::format("-{0}", amount),
                                           kCounterFontSize, 60);
}

Node* Cues::Layer() {
    return Battle::Current().skillEffectUI->GetNode();
}

}  // namespace vorak
