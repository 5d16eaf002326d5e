// The keepsakes and boons that the squad carries through one stage run.
#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "tables/world/StageSkillCsv.h"

namespace vorak {

struct Sprite;

// The stage skill table's `useType`: the point of the turn loop at which a skill runs.
enum class StageSkillUseType {
    WaveStart = 1,
    WaveClear,
    BossWaveStart,
    // Nothing asks for it.
    Reserved,
    OnTurn,
    EveryNthTurnStart,
    EveryNthTurnEnd,
    EveryNthCard,
};

class StageSkillManager : public Singleton<StageSkillManager> {
public:
    // What was taken after a wave, for the minimap.
    struct StageSkillHistory {
        int wave = 0;
        int id = 0;
        const Sprite* iconSprite = nullptr;
    };

    void ApplyStageSkill(int skillID);
    void SetStageSkillIcon();
    Routine ShowGetStageSkill();
    Routine UseStageSkill(StageSkillUseType useType);
    // Once for every cleared wave.
    void ReduceStageSkill();

    void AddStageSkillHistory(int wave, int id, const Sprite* sprite);
    // Null when nothing was taken in that wave.
    const StageSkillHistory* GetStageSkillHistory(int waveIndex) const;

    // Newest first. Each one's `skillTimeValue` counts its waves down.
    std::vector<StageSkillCsv::Data> li_StageSkill;
    std::vector<StageSkillHistory> li_StageSkillHistory;
};

}  // namespace vorak
