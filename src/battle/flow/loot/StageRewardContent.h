// The card of one reward box with what it rolled: "Content/StageRewardContent", a row 568 wide.
#pragma once

#include "engine/scene/Component.h"
#include "player/RewardManager.h"

namespace vorak {

class Image;
class Text;

class StageRewardContent : public Component {
public:
    void SetData(const RewardBox& box, bool isEffect);
    // The highlight of an offer.
    void SetEffect(bool isOn) { go_Effect->SetActive(isOn); }
    void Hide() { SetActive(false); }

    Image* sp_Icon = nullptr;

protected:
    void Awake() override;

private:
    Text* tx_Name = nullptr;
    Text* tx_Desc = nullptr;
    Node* go_Effect = nullptr;
};

}  // namespace vorak
