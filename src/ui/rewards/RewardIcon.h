// One reward as a card, from the template "UI/RewardIcon" (132 x 230).
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Delegates.h"
#include "platform/Color.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {

class Image;
class Text;
class UIMoveSlider;

class RewardIcon : public Component {
public:
    // With `useBeforeExp` a character shows the cards that it had before the reward.
    void SetIcon(const RewardData& reward, bool useBeforeExp);
    void Hide() { SetActive(false); }
    // Turns the card about its upright axis: 0 degrees is face up, 180 face down.
    void SetTurn(float degrees);
    // Lets a character's gauge run up by the cards received. `onFull` runs when they reach a level-up. False for a
    // character that has no level left to reach.
    bool CountCards(Del_Void onFull);

    static Color GetGoodsBackgroundColor(int goodsId);
    // Of a character or profile reward; 0 for any other.
    static int GradeOf(const RewardData& reward);

    RewardData data;
    UIMoveSlider* sl_Exp = nullptr;

protected:
    void Awake() override;

private:
    void ShowGoods();
    void ShowCharacter(bool useBeforeExp);
    void ShowProfile();
    void LabelCards(int cards, int needed);

    Node* card_ = nullptr;
    Node* go_Front = nullptr;
    Image* sp_Back = nullptr;
    Image* sp_BG = nullptr;
    Image* sp_BG_Grade = nullptr;
    Text* tx_Count = nullptr;
    Node* go_Goods = nullptr;
    Image* sp_Goods = nullptr;
    Image* sp_GoodsBG = nullptr;
    Node* go_Character = nullptr;
    Image* sp_Character = nullptr;
    Node* go_Info = nullptr;
    Text* tx_Level = nullptr;
    Node* go_Arrow = nullptr;
    Node* go_New = nullptr;
    Node* go_FoilEffect = nullptr;
    Node* go_GradeLine = nullptr;
};

}  // namespace vorak
