// Plays the built-in opponent's card phase. Its decisions draw from the battle's generator; its pauses do not.
#pragma once

#include <vector>

#include "battle/units/SkillData.h"
#include "engine/scene/Component.h"

namespace vorak {

class EnemySkillUI;
class MonsterUnit;

class AIManager : public Component {
public:
    // A playable card, with the damage and the shield to expect from it.
    struct AICard {
        int atkValue = 0;
        int defValue = 0;
        SkillPtr skillData;
    };

    // What a decision depends on.
    struct Situation {
        std::vector<AICard> li_AICard;
        // What the monster's announced skill would do beyond the shield; it may be negative.
        int damageTaken = 0;
        int hp = 0;
        int actionPoints = 0;
        int turn = 0;
        bool targetCounters = false;
    };

    struct Decision {
        // Null to skip.
        SkillPtr card;
        // For the developer log.
        std::string_view reason;
    };

    // Says yes half of the time. It is asked only where chance decides.
    using Coin = std::function<bool()>;

    void SetAI(PlayerUnit* unit, EnemySkillUI* skillUI);
    // Until the action points are spent.
    Routine Play();

    // These two need at least one card.
    static Decision AI_Beginner(const Situation& situation, const Coin& hesitates);
    static Decision AI_Normal(const Situation& situation, const Coin& hesitates);

    static std::vector<AICard> CalcAICard(const PlayerUnit& unit);
    static int GetMonsterDamage(const MonsterUnit& monster);
    static int Check_AI_TakeDamaged(const PlayerUnit& unit);

private:
    bool CanAct() const;
    Decision Decide() const;
    Routine UseSkill(SkillPtr card);
    void Skip();

    bool isBeginner = false;
    Ref<PlayerUnit> aiUnit;
    Ref<EnemySkillUI> aiSkillUI;
};

}  // namespace vorak
