// Every tier of the tower's or the hall's rank rewards, with the player's own marked.
#pragma once

#include "modes/shared/season/ArenaRankRewardContent.h"
#include "modes/shared/season/SeasonMode.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class PopupArenaRankReward : public PopupOf<PopupArenaRankReward> {
public:
    using Type = SeasonMode::Type;

    void Show(Type type);

protected:
    void Awake() override;

private:
    using Popup::Show;

    CellList<ArenaRankRewardContent> li_Content;
};

}  // namespace vorak
