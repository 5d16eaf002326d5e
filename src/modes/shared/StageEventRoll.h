// Rolls the offers of a stage event from a wave's event codes, on the battle's generator.
#pragma once

#include <vector>

namespace vorak {

class BattleRandom;

struct StageEventRoll {
    // One offer to a code.
    std::vector<int> RollOffers(const std::vector<int>& codes);
    // `rewardEvent` is empty, or a reward box and its chance in 10000 of replacing an offer. Heals go last.
    void MixInRewardBox(std::vector<int>& offers, const std::vector<int>& rewardEvent);

    BattleRandom& random;
    // The stage skills that a filtered set, and the characters that a character code, may no longer offer.
    std::vector<int> li_Filter;
    std::vector<int> li_Filter_Character;

private:
    int RollNewKeepsake(int setId);
    int RollCharacter(int grade);
    int RollGrade();
};

}  // namespace vorak
