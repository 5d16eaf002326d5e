// One mission with its progress and its reward, in the season pass and in a stage's result: "Content/MissionContent".
#pragma once

#include "engine/scene/Component.h"
#include "player/MissionManager.h"

namespace vorak {

class Image;
class Text;
class UISlider;

class MissionContent : public Component {
public:
    // In a result the row has no claim button.
    void SetData(const MissionData& mission, bool inResult);
    // Moves the row into the list of its kind.
    void RefreshParent(Node* dailyParent, Node* seasonParent);
    // Fills and ticks the row if its goal is reached.
    void FillAnimation();
    void Hide() { SetActive(false); }
    void OnClick_GetReward();

protected:
    void Awake() override;

private:
    void Refresh();

    MissionData data;
    bool isResultPopup = false;
    bool isCanGetReward = false;
    Image* sp_Icon = nullptr;
    Image* sp_Reward = nullptr;
    Image* sp_Filled = nullptr;
    Text* tx_Desc = nullptr;
    Text* tx_Reward = nullptr;
    UISlider* sl_Progress = nullptr;
    Node* go_Clear = nullptr;
    Node* go_Check = nullptr;
};

}  // namespace vorak
