// A battle of one squad against a region's waves, with stage skills and a cover between the waves: what exploration,
// the tower, the cave and the hall have in common.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/IngameManager.h"
#include "foundation/Delegates.h"
#include "platform/mobile/Analytics.h"

namespace vorak {

class WaveBattleManager : public IngameManager {
public:
    void StartGame() override;
    bool IsCanPause() const override;
    void Del_Pause() override { ReturnLobby(); }
    // Also writes "wave, turn".
    void SetTurn(int newTurn) override;

    // "hp/max", for analytics.
    std::string GetRemainHp() const;
    // What the cave and the hall report of a run that is over, with `outcome` in the middle.
    EventParameters GetRunParameters(EventParameters::value_type outcome) const;

protected:
    // Sets up the squad, the deck and the mode's counters, and reports the beginning.
    virtual void SetUpRun() = 0;
    // Opens the mode's result, after the squad has cheered or fallen.
    virtual void ShowResult(bool won) = 0;
    // PlayerUnit::Init and a fresh deck.
    void SetUpSquad(int hpBonus, CharacterList squad);

    // The stage skills that the run starts with. Zeros are left out.
    virtual std::vector<int> StartingStageSkills() const { return {}; }
    // The wave is over, won or lost. The default saves the turn count.
    virtual void OnWaveEnded() { SaveTurn(); }
    // It was won; nothing has been healed or offered yet.
    virtual void OnWaveCleared() {}
    virtual bool OffersStageEvents() const { return false; }
    virtual void OnStageEventShown() {}
    // Under the cover: a fresh deck, a rested squad and the next wave's map.
    virtual void PrepareNextWave();
    virtual void DealWaveDeck();
    // Whether the suspend overlay may cover the battle now.
    virtual bool CanSuspend() const;

    // Sets Transition and plays the selected mode's cover.
    void ShowCover(bool isFirst, Del_Void underCover, Del_Void onEnd);

    void OnApplicationPause(bool paused) override;
    Routine Prepare() override;
    Routine UseTurnStartSkills() override;
    Routine UseCardSkills() override;
    Routine UseTurnEndSkills() override;
    Routine DecideOutcome() override;
    Routine PlayEnding(bool won) override;

    static constexpr const char* kMusic = "snd_pve";

private:
    Routine OfferStageEvent();
    void ApplyRest();
};

}  // namespace vorak
