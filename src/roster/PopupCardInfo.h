// One skill card in full: its numbers for a given squad, the conditions it applies and the cards it adds.
#pragma once

#include "battle/units/SkillData.h"
#include "player/Status.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class Image;
class SquadCardContent;
class Text;

// A card that the shown one adds to the battle. A tap shows it in the popup.
class AddCardInfoContent : public Component {
public:
    void SetData(int skillId, SkillPtr shownCard);
    void OnClick_Content();

protected:
    void Awake() override;

private:
    Image* sp_Icon = nullptr;
    Text* tx_Name = nullptr;
    SkillPtr data;
    SkillPtr beforeData;
};

class PopupCardInfo : public PopupOf<PopupCardInfo> {
public:
    void Show(SkillPtr card, const Status& squadStat);
    // Closing returns to `cardToReturnTo`, if there is one.
    void Refresh(SkillPtr card, SkillPtr cardToReturnTo);
    void OnClick_Hide() override;
    void PressBackButton() override { GoBack(); }

protected:
    void Awake() override;

private:
    using Popup::Show;

    void RefreshTexts();
    void RefreshAddedCards();
    void GoBack();

    SkillPtr data;
    SkillPtr beforeCard;
    Status stat;

    SquadCardContent* content = nullptr;
    Image* sp_Ped = nullptr;
    Text* tx_SkillType = nullptr;
    Text* tx_SkillDesc = nullptr;
    Node* rt_Condition = nullptr;
    Text* tx_ConditionDesc = nullptr;
    Node* rt_AddCardInfo = nullptr;
    CellList<AddCardInfoContent> li_AddCardContent;
};

}  // namespace vorak
