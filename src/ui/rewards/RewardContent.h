// The card that rises out of the reward box face down, turns over, and tells what it is.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {

class Image;
class RewardIcon;
class Text;

class RewardContent : public Component {
public:
    void Show(const RewardData& reward);
    void Hide();

    // The reveal is running.
    bool isTweening = false;

protected:
    void Awake() override;

private:
    void SetInfo();
    void Reveal(int grade);
    void ShowEffect(int grade);

    RewardData data;
    Tween reveal_;

    RewardIcon* rewardIcon = nullptr;
    // Carries the card on its way, and is what grows.
    Node* holder_ = nullptr;
    Image* sp_Glow = nullptr;
    Node* tr_info = nullptr;
    Text* tx_Name = nullptr;
    Node* go_Goods = nullptr;
    Image* sp_GoodsIcon = nullptr;
    Text* tx_GoodsName = nullptr;
    Text* tx_GoodsValue = nullptr;
    Node* go_UpgradePossible = nullptr;
    Node* go_MaxExp = nullptr;
    Node* go_OverCharacter = nullptr;
    Image* sp_OverGrade = nullptr;
    Text* tx_OverCardCount = nullptr;
    Text* tx_OverGetGold = nullptr;

    Vec2 iconStartPos;
    Vec2 iconEndPos;
    Vec2 infoStartPos;
    Vec2 infoEndPos;
};

}  // namespace vorak
