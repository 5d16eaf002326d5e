// A climb of the tower: the starting heroes against one floor after the other, under the season's stage skill.
#pragma once

#include "modes/shared/WaveBattleManager.h"

namespace vorak {

class TowerSceneManager : public WaveBattleManager {
public:
    void Init() override;
    void SetTurn(int newTurn) override;

    // The floor reached, from 1; one past the last when that was cleared.
    EInt32 upFloor = 1;
    EInt32 bossKill;
    // Floors cleared without losing hp.
    EInt32 noneDamage;
    // The hp that the monsters lost.
    EInt32 causeDamage;
    // Floors cleared quickly.
    EInt32 turnBonus;

protected:
    void SetUpRun() override;
    std::vector<int> StartingStageSkills() const override;
    Routine CreateWave() override;
    std::string DescribeCardUse(const SkillData& data) const override;
    void OnWaveEnded() override;
    void OnWaveCleared() override;
    bool OffersStageEvents() const override { return true; }
    void ShowResult(bool won) override;
};

// The analytics parameters that say which season a climb belongs to.
EventParameters GetTowerSeasonParameters();

}  // namespace vorak
