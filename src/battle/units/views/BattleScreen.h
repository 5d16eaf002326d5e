// What the rules ask of the battle screen beyond the units' own panels.
#pragma once

#include <vector>

#include "battle/units/SkillData.h"
#include "engine/motion/Routine.h"
#include "player/CharacterData.h"
#include "tables/world/StageSkillCsv.h"

namespace vorak {

class MonsterUnit;
class Node;

// The local player's row of cards. It mirrors the hand, which has already changed when it is called.
class HandBar {
public:
    virtual ~HandBar() = default;

    // Brings in a view for every hand card that has none yet.
    virtual Routine DrawSkill() = 0;
    virtual Routine DropSkill(int index) = 0;
    // Redraws the whole cards, their attack and defence figures, and which of them are affordable.
    virtual void RefreshContent() = 0;
    virtual void RefreshContent_SkillInfo() = 0;
    virtual void RefreshEffect() = 0;
};

class BattleScreen {
public:
    virtual ~BattleScreen() = default;

    virtual Routine ShowBossWarning() = 0;
    // The description panel of a monster's announced skill.
    virtual void ShowEnemyIntention(MonsterUnit& monster) = 0;
    virtual void HideEnemyIntention() = 0;
    virtual void ShowAwakenBanner(const CharacterPtr& character, bool isLeaderSkill) = 0;
    // One icon to an active stage skill, newest first, and the entrance of the first icon.
    virtual void ShowStageSkillIcons(const std::vector<StageSkillCsv::Data>& skills) = 0;
    virtual Routine PlayNewestStageSkillIcon() = 0;
    // `count` copies of the card fly into the receiver's deck.
    virtual Routine ShowAddedCards(int count, PlayerUnit* receiver, SkillPtr card) = 0;
};

}  // namespace vorak
