// The flags that travel with every hit.
#pragma once

namespace vorak {

enum class DamageType {
    Normal = 0,
    // Ignores the shield.
    Pierce = 1,
    // A counter attack, which is not answered in turn.
    Count = 2,
    // Skips the rules before the shield, and those after it.
    IgnoreHitCondition = 4,
    IgnoreReduceHpCondition = 8,
    AreaAttack = 16,
    Poison = 32,
    AwakenSkill = 64,
    FlameThrow = 128,
    IgnoreAllCondition = IgnoreHitCondition | IgnoreReduceHpCondition,
    All = 2147483647,
};

constexpr DamageType operator|(DamageType a, DamageType b) {
    return static_cast<DamageType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(DamageType type, DamageType flag) {
    return (static_cast<int>(type) & static_cast<int>(flag)) != 0;
}

// What a unit's own conditions deal to it, and what bleeding deals.
inline constexpr DamageType kDirectDamage = DamageType::Pierce | DamageType::IgnoreHitCondition;

}  // namespace vorak
