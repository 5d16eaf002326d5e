// Everything that came out of a reward box, side by side.
#pragma once

#include <vector>

#include "tables/rewards/RewardRoll.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class RewardIcon;
class Text;

class PopupRewardBoxResult : public PopupOf<PopupRewardBoxResult> {
public:
    void Show(const std::vector<RewardData>& li_Reward);
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void SetClosable(bool isClosable);

    Node* rt_Scroll = nullptr;
    Node* tr_Parent = nullptr;
    CellList<RewardIcon> li_Content;
    Node* btn_BG = nullptr;
    Node* go_OverGold = nullptr;
    Text* tx_OverGold = nullptr;
};

}  // namespace vorak
