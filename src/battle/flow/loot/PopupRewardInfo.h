// The reward boxes won so far in this run.
#pragma once

#include "battle/flow/loot/StageRewardContent.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class PopupRewardInfo : public PopupOf<PopupRewardInfo> {
public:
    void Show() override;

protected:
    void Awake() override { li_Content = {Bind("Content"), "Content/StageRewardContent"}; }

private:
    CellList<StageRewardContent> li_Content;
};

}  // namespace vorak
