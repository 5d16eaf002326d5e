// The parts of the screen on which the interpreter plays. SkillStageView is the game's.
#pragma once

#include <string>

#include "battle/units/MonsterUnitManager.h"
#include "foundation/Delegates.h"
#include "tables/characters/CharacterCsv.h"

namespace vorak {

// The enlarged scene of a character striking.
struct CloseUp {
    CharacterCsv::Data character;
    bool isAwakened = false;
    // The opponent's characters strike from the other side.
    bool isMirrored = false;
    MonsterList targets;
    // At each event of the animation, and when it has ended and the monsters are back.
    Del_Void onHit;
    Del_Void onEnd;
};

class SkillStage {
public:
    virtual ~SkillStage() = default;

    virtual Vec2 AreaAttackPosition() const = 0;
    virtual void ShakeCamera(float amount, float seconds) = 0;
    // The full-screen flash when the local player is hit.
    virtual void FlashHit() = 0;
    virtual void PlayCloseUp(CloseUp closeUp) = 0;
};

}  // namespace vorak
