// One step of the trophy road: its rank, how far the current and the best trophies reach into it, and its reward box.
#pragma once

#include "engine/scene/Component.h"
#include "tables/pvp/PvPRankCsv.h"

namespace vorak {

class RewardContent_Arrow;
class UISlider;

class SurvivalRankContent : public Component {
public:
    void SetData(const PvPRankCsv::Data& row);
    void Refresh();
    // Whether the road names this step as the next to claim and its trophies are reached, at the last refresh.
    bool IsNextToClaim() const;
    // The same, for a step that has a reward box.
    bool CanClaim() const;
    // Shows the road's claim glow on this step's reward box.
    void CarryBehindReward(Node* effect) const;

    PvPRankCsv::Data data;
    UISlider* sl_Current = nullptr;
    UISlider* sl_Top = nullptr;

protected:
    void Awake() override;

private:
    void OnClick_Content();

    RewardContent_Arrow* go_RewardContent = nullptr;
};

}  // namespace vorak
