// A list of stage skills.
#pragma once

#include <vector>

#include "battle/flow/loot/StageSkillContent.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class PopupStageSkillInfo : public PopupOf<PopupStageSkillInfo> {
public:
    // The keepsakes of the running battle.
    void Show() override;
    // The stage skill that comes with a harder difficulty.
    void Show(const StageSkillCsv::Data& row);

protected:
    void Awake() override;

private:
    void Refresh(const SkillApplyValue& skillApplyValue);

    Text* tx_Title = nullptr;
    Node* go_StageSkillDesc = nullptr;
    Node* rt_Scroll = nullptr;
    std::vector<StageSkillCsv::Data> li_Data;
    CellList<StageSkillContent> li_Content;
};

}  // namespace vorak
