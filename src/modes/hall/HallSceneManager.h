// A run in the hall: the player's squad against the season's monster, scored by the damage that it deals.
#pragma once

#include "modes/shared/WaveBattleManager.h"

namespace vorak {

class HallSceneManager : public WaveBattleManager {
public:
    void Init() override;
    void Del_Pause() override;

    void AddHallDamage(int damage);
    void RefreshHallDamage();
    // Between the label's own place and its place above the attack close-up.
    void MoveHallDamageText(bool isOrigin);

    // Reports the run as it stands under that event's name for this season.
    void LogRun(const std::string& event) const;

    EInt32 hallDamage;

protected:
    void Awake() override;
    void SetUpRun() override;
    std::vector<int> StartingStageSkills() const override;
    void ShowResult(bool won) override;

private:
    Node* go_HallDamage = nullptr;
    Text* tx_HallDamage = nullptr;
    Node* tr_HallDamage = nullptr;
    Node* tr_HallDamage_Effect = nullptr;
};

}  // namespace vorak
