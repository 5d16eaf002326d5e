// The sounds, effects and floating numbers that accompany the rules. Positions are world positions.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace vorak {

class BaseUnit;
class Node;

class Cues {
public:
    static void Sound(const std::string& name);

    // On the interpreter's layer.
    static Node* Effect(std::string_view name, Vec2 position);
    static Node* EffectOn(std::string_view name, const BaseUnit& unit);
    // At the anchor, behind it and its siblings.
    static void EffectBehind(std::string_view name, Node* anchor);
    // The glow behind a shield or a mana counter that grows.
    static void Glow(Node* anchor) { EffectBehind("Effect_ManaShield_back", anchor); }

    // A green "+N" over a bar or shield, the smaller one over a counter, and the red "-N" over a counter.
    static void Gain(const Node* anchor, int amount);
    static void CounterGain(const Node* counter, int amount, float rise);
    static void CounterLoss(Node* counter, int amount);

    // The interpreter's node.
    static Node* Layer();
};

}  // namespace vorak
