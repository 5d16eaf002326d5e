/*
 * Lists every tier of one season mode's rewards and has each row mark itself if it holds the
 * player's rank.
 */
#include "modes/shared/season/PopupArenaRankReward.h"

#include "tables/arena/HallRewardCsv.h"
#include "tables/arena/TowerRewardCsv.h"

namespace vorak {

VORAK_COMPONENT(PopupArenaRankReward);

void PopupArenaRankReward::Awake() {
    li_Content = {Bind("Content"), "Arena/RankReward"};
}

void PopupArenaRankReward::Show(Type type) {
    Popup::Show();
    const int myRank = SeasonMode::Of(type).myRank;
    // Both tables must share one type for this choice to compile; each entry is turned into an
    // ArenaRewardData for its row.
    li_Content.Show(type == Type::Tower ? TowerRewardCsv::data : HallRewardCsv::data,
                    [myRank](ArenaRankRewardContent& row, const auto& entry) {
                        row.SetData_MyRank(ArenaRewardData(entry.second), myRank);
                    });
}

}  // namespace vorak
