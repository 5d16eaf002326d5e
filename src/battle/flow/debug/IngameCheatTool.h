// The battle screen's debug panel. It shows only in debug mode.
#pragma once

#include "engine/scene/Singleton.h"

namespace vorak {

class Image;

class IngameCheatTool : public Singleton<IngameCheatTool> {
public:
    void OnClick_Show();
    void OnClick_AllKill();
    void OnClick_AddMana();
    void OnClick_EnemyTurnSkip();
    void OnClick_AwakenChance();
    void OnClick_ApplyCondition();
    // Deals a new hand.
    void OnClick_Test();
    void ChangeApplyCondition(int condiID) { cheatCondiID = condiID; }
    void ChangeApplyConditionTarget(int target) { cheatCondiTarget = target; }

    // The monsters do not attack.
    static inline bool cheatEnemyTurnSkip = false;

protected:
    void Awake() override;

private:
    void FillDropdowns();

    Image* sp_enemyTurnSkip = nullptr;
    Image* sp_awakenChance = nullptr;
    Node* go_UI = nullptr;
    int cheatCondiTarget = 0;
    int cheatCondiID = 0;
};

}  // namespace vorak
