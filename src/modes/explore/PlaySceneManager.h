// The battle of one stage of the world map: timed, with enraging waves, stage events and a retry of a lost wave.
#pragma once

#include "modes/shared/WaveBattleManager.h"

namespace vorak {

class PlaySceneManager : public WaveBattleManager {
public:
    void Init() override;
    void ReturnLobby() override;
    void Del_Pause() override;
    void SetMap() override;

    // Plays the wave again from the state in which it began.
    void ReplayCurrentWave();
    // What every analytics event of the run begins with.
    EventParameters RunParameters() const;

    // The retries offered in this wave, and whether its advertisement retry is spent.
    int retryCount = 0;
    bool useAdRetry = false;

protected:
    void Awake() override;
    void Update() override;

private:
    // What a retry restores.
    struct SaveData {
        int hp = 0;
        std::vector<StageSkillCsv::Data> li_StageSkill;
    };

    void SetUpRun() override;
    std::vector<int> StartingStageSkills() const override;
    Routine AnnounceTurn(Ref<PlayerUnit> unit) override;
    Routine PlayCards(Ref<PlayerUnit> unit) override;
    void NextTurn() override;
    void OnWaveEnded() override;
    void OnWaveCleared() override;
    bool OffersStageEvents() const override { return true; }
    void OnStageEventShown() override;
    void PrepareNextWave() override;
    void DealWaveDeck() override;
    bool CanSuspend() const override;
    Routine PlayEnding(bool won) override;
    void ShowResult(bool won) override;

    void SaveWaveStart();
    void RestoreWaveStart();
    Routine Enrage();
    Routine ExplainCounterAttack();
    void SetClearTimeText();
    void SetEnrageTurnText();
    void ShowEnrageCountdown(int turnsLeft);

    SaveData saveData;
    Text* tx_ClearTimer = nullptr;
    Text* tx_EnrageTurn = nullptr;
    bool isCounterAttackMonsterAppear = false;
};

}  // namespace vorak
