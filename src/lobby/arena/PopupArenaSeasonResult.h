// How the player finished a past tower or hall season, as its reward mail reports it.
#pragma once

#include "modes/shared/season/SeasonMode.h"
#include "ui/popups/Popup.h"

namespace vorak {

class ArenaRankRewardContent;
class Text;
struct PostData;

class PopupArenaSeasonResult : public PopupOf<PopupArenaSeasonResult> {
public:
    using Type = SeasonMode::Type;

    void Show(Type newType, const PostData& data);
    void Onclick_Confirm();
    void OnClick_OpenPostBox();

protected:
    void Awake() override;

private:
    using Popup::Show;

    Type type = Type::Tower;
    Text* tx_Title = nullptr;
    Text* tx_Rank = nullptr;
    Text* tx_Scroe = nullptr;
    ArenaRankRewardContent* myRankingReward = nullptr;
};

// PopupTower or PopupHall.
void ShowSeasonPopup(SeasonMode::Type type);

}  // namespace vorak
