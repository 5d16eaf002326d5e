// The points toward the season's next tier, or past the last tier toward the next bonus chest.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class Text;
class UISlider;
struct SeasonData;

class SeasonGauge : public Component {
public:
    void RefreshProgress(const SeasonData& season, bool isBefore = false);
    // Counts up from the state before the last answer, within a second.
    void RefreshProgress_Anim(const SeasonData& season);

protected:
    void Awake() override;

private:
    void ShowTier(int step, int points, int need);
    void ShowBonus(int chests, int points, int need);

    UISlider* sl_Progress = nullptr;
    Node* go_ProgressStepIcon = nullptr;
    Text* tx_ProgressStep = nullptr;
    Node* go_ProgressLastRewardCount = nullptr;
    Text* tx_ProgressLastRewardCount = nullptr;
    int shownChests_ = 0;
};

}  // namespace vorak
