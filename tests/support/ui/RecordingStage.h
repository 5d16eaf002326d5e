// Stands in for the lobby as the place where rewards arrive. It has counters for gold and rubies.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "ui/rewards/RewardDisplay.h"

namespace vorak {

class RecordingStage : public RewardStage {
public:
    std::optional<Vec2> GetRewardEffectPos(int goodsId) const override {
        return goodsId == Goods::Gold || goodsId == Goods::Ruby ? std::optional(Vec2{1, 5}) : std::nullopt;
    }
    void ShowGoodsAmounts(const std::vector<RewardData>& goods, Node*, Vec2) override {
        shown = goods;
        openedBox.reset();
    }
    void FlyGoods(const RewardData&, Vec2, Vec2, Del_Void onArrival) override { endings_.push_back(onArrival); }
    void OpenRewardBox(int boxId, const std::vector<RewardData>& rewards, Del_Void onClose) override {
        shown = rewards;
        openedBox = boxId;
        endings_.push_back(onClose);
    }

    // Lets every flight arrive and every box close, and returns what the last presentation showed.
    std::vector<RewardData> Finish() {
        for (const Del_Void& ending : std::exchange(endings_, {})) ending();
        return std::exchange(shown, {});
    }

    std::vector<RewardData> shown;
    // Nothing when the goods flew.
    std::optional<int> openedBox;

private:
    std::vector<Del_Void> endings_;
};

}  // namespace vorak
