// The body of a monster on the field. MonsterFigure is the game's.
#pragma once

#include <string>

#include "engine/motion/Routine.h"
#include "foundation/Delegates.h"

namespace vorak {

class Node;

class MonsterView {
public:
    virtual ~MonsterView() = default;

    virtual void SetPicture(const std::string& resName, float scale) = 0;
    virtual void SetOutline(bool shown) = 0;
    virtual void Flip(bool isFlip) = 0;
    virtual Node* HitPoint() const = 0;

    virtual void PlaySummon(float seconds, Del_Void onEnd) = 0;
    virtual void PlayIdle() = 0;
    virtual void PlayAttack(Del_Void onEnd) = 0;
    virtual Routine PlayHit() = 0;
    virtual void PlayDeath(Del_Void onEnd) = 0;
};

}  // namespace vorak
