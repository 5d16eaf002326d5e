// One tier of a reward track along a growing amount: its box, and the stretch up to the next tier. The boxes are
// claimed in order.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "player/EventManager.h"

namespace vorak {

class RewardContent_Arrow;
class Text;
class UISlider;

class ProgressContent : public Component {
public:
    // Hangs `marker` on the end of the fill, in the first of `tiers` that ends above `amount` or else in the last.
    // Returns how far along the track that tier lies, from 0 to 1.
    template <class Tiers>
    static float PlaceMarker(const Tiers& tiers, int amount, Node* marker) {
        if (tiers.empty()) return 0;
        const std::size_t last = tiers.size() - 1;
        std::size_t current = 0;
        while (current < last && tiers.at(current).tableData.max <= amount) ++current;
        tiers.at(current).Carry(marker);
        return last == 0 ? 0 : static_cast<float>(current) / static_cast<float>(last);
    }

    void SetData(const ProgressRewardData& data);
    void Refresh(int amount, int nextTier);
    // Whether its reward is the one to claim now, at the last refresh.
    bool IsClaimable() const;
    // Shows `effect` on the ground of its reward, under its picture and amount, in the middle and at its scale.
    void CarryBehindReward(Node* effect) const;

protected:
    void Awake() override;

    virtual std::string AmountText(int amount) const = 0;
    // The text key of the notice that the tier has not been reached.
    virtual const char* UnreachedKey() const = 0;
    virtual void Claim(Node* parent, Vec2 start) const = 0;

private:
    void Carry(Node* marker) const;
    void OnClick_Reward();
    void ClaimReward() const;

    ProgressRewardData tableData;
    // The amount and the next tier to claim, at the last refresh.
    int value = 0;
    int step = 0;
    Text* tx_Next = nullptr;
    UISlider* sl_Current = nullptr;
    RewardContent_Arrow* go_RewardContent = nullptr;
};

}  // namespace vorak
