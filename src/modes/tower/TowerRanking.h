// The tower's season board.
#pragma once

#include "modes/shared/ranking/RankViews.h"
#include "player/ArenaManager.h"

namespace vorak {

// Serves both as a cell of the board and as the player's own row in PopupTower. A reused cell must
// have every field overwritten.
class TowerRankContent : public ReuseScroller::BaseCell<TowerRankData> {
public:
    void UpdateContent(const TowerRankData& data) override;

protected:
    void Awake() override;

private:
    RankBadge* badge_ = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_Score = nullptr;
    Text* tx_Floor = nullptr;
};

// Gives the template instance a name under which it can be registered and bound.
class TowerRankController : public RankController<TowerRankData> {};

}  // namespace vorak
