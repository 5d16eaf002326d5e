// The running battle, as far as the units and the interpreter know it. The scene's battle manager derives from it and
// fills in the references before it sets up a unit.
#pragma once

#include "battle/units/BattleRandom.h"
#include "foundation/EInt32.h"
#include "platform/Signal.h"

namespace vorak {

class BattleScreen;
class HandBar;
class MonsterUnit;
class MonsterUnitManager;
class PlayerUnit;
class SkillEffectUI;

class Battle : public BattleRandom {
public:
    // The newest one. Throws std::logic_error when there is none.
    static Battle& Current();
    // Whether the selected mode sets two player units against each other.
    static bool IsVersusMode();

    Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    virtual ~Battle();

    int GetTurn() const { return turn; }
    // The opponent in a versus mode.
    virtual PlayerUnit* GetEnemyPlayerUnit() const { return nullptr; }
    virtual void OnClick_Monster(MonsterUnit* monster) = 0;

    virtual HandBar& GetHandBar() = 0;
    virtual BattleScreen& GetScreen() = 0;

    // Within the wave, from 1.
    EInt32 turn;
    // Before conditions.
    int maxActionPoint = 0;
    // The debug panel's switch that makes every awaken skill fire.
    bool cheatAwakenChance = false;

    PlayerUnit* playerUnit = nullptr;
    MonsterUnitManager* monsterUnitManager = nullptr;
    SkillEffectUI* skillEffectUI = nullptr;

    // Damage that a player unit or poison got through to a living monster: the hall's score.
    Signal<int> monsterDamaged;
    // True when an attack close-up opens, false when it has closed.
    Signal<bool> closeUpToggled;

private:
    static inline Battle* current_ = nullptr;
};

}  // namespace vorak
