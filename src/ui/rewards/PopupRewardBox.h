// Drops a box, opens it, and reveals its rewards one card to a tap. However it is closed, the summary follows.
#pragma once

#include <vector>

#include "tables/rewards/RewardRoll.h"
#include "ui/popups/Popup.h"

namespace vorak {

class RewardContent;
class SkeletonView;
class Text;

class PopupRewardBox : public PopupOf<PopupRewardBox> {
public:
    enum class BoxState { Drop, Close_Idle, FirstOpen, Opening, ReOpen };

    // `gachaId` chooses the box's look.
    void Show(int gachaId, std::vector<RewardData> rewards, Del_Void onClose);
    void Hide() override;

    BoxState state = BoxState::Drop;

protected:
    void Awake() override;

private:
    using Popup::Show;

    int RemainCount() const { return static_cast<int>(li_Reward.size()) - openCount; }
    void RefreshOpenCount();
    void Drop();
    void DropEnd();
    void FirstOpenBox();
    void ReOpenBox();
    void OpenStart();
    void OnClick_BG();

    SkeletonView* spine_Box = nullptr;
    RewardContent* rewardContent = nullptr;
    Node* touchButton = nullptr;
    Node* skipButton = nullptr;
    Node* go_Remain = nullptr;
    Text* tx_RemainCount = nullptr;
    Del_Void del;
    std::vector<RewardData> li_Reward;
    int openCount = 0;
};

}  // namespace vorak
