// Piece ids have six digits: the last says whom the piece aims at, the other five are its kind.
#pragma once

#include "battle/units/ConditionData.h"

namespace vorak {

enum class SkillTargetType { Self, CurrentTarget, All, RandomTarget, RandomAlliance };

enum class PieceKind {
    NormalAttack = 10000,
    MultiAttack,
    ShieldAttack,
    MindBlast,
    FocusDefence,
    Hardening,
    Protection,
    ManaCharge,
    Heal,
    FirstAid,
    Vitality = 10010,
    DropRandomSkill,
    QuickHand,
    Lucky,
    Bleeding,
    ShieldUp,
    Waiting,
    MultiAttack_Turn,
    ChainAttack,
    ChainTactic,
    PierceAttack = 10020,
    Practice,
    Hunting,
    Greed,
    RemoveCondition,
    Disturbance,
    SelfBuffAttack,
    OpponentConditionAttack,
    ShuffleAttack,
    WeakPointAttack,
    AddSkill = 10030,
    ManaSword,
    MindCollapse,
    Self_CondiCheck_ManaBonus,
    Opponent_CondiCheck_ManaBonus,
    Self_CondiCheck_ActionPointBonus,
    Opponent_CondiCheck_ActionPointBonus,
    Self_CondiCheck_Wound,
    Self_CondiCheck_Suppression,
    Self_CondiCheck_Damage,
    Scabbard = 10040,
    CompoundInterest,
    AllOutAttack,
    AllOutAttack_Requirements,
    RageAttack,
    MindDefence,
    AddSkillAttack,
    FreeAction,
    ChargeAttack,
    CollectAttack,
    CollectDefence = 10050,
    Greed_Mana,
    PoisonAttack,
    ConditionMultiply,
    ConditionDefence,
    ConditionExplosion,
    FlameThrow,
    TurnUseCardCountCheck_AtkUp,
    TurnUseCardCountCheck_Suppression,
    TurnUseCardCount_Attack,
    TurnUseCardCountCheck_ActionPointBonus = 10060,

    // The kind that gives a condition is this plus the condition's id.
    FirstCondition = 20000,

    // Passives act from the hand, not when their card is played.
    Misfortune = 30000,
    Strategy,
    Deceit,
    Burden,
    Training,
};

constexpr PieceKind KindOf(int pieceId) {
    return static_cast<PieceKind>(pieceId / 10);
}
constexpr int PieceId(PieceKind kind, SkillTargetType target) {
    return static_cast<int>(kind) * 10 + static_cast<int>(target);
}
constexpr int PieceId(ConditionId condition, SkillTargetType target) {
    return PieceId(PieceKind::FirstCondition, target) + static_cast<int>(condition) * 10;
}

// What a piece means to do, as the piece table gives it. Any other number is some other act.
struct IntentionType {
    static constexpr int Attack = 1;
    static constexpr int Defence = 2;
    static constexpr int Tactic = 3;
};

// The stat of which a piece's value is a percentage.
struct ResultType {
    static constexpr int Flat = 0;
    static constexpr int Atk = 1;
    static constexpr int Def = 2;
    static constexpr int Shield = 3;
    static constexpr int MaxHp = 4;
    static constexpr int BaseAtk = 5;
};

}  // namespace vorak
