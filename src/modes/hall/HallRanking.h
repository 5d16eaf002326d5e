// The hall's season board.
#pragma once

#include <string>

#include "modes/shared/ranking/RankViews.h"
#include "player/ArenaManager.h"

namespace vorak {

// The amount behind the damage icon.
std::string GetDamageText(int damage);

// Beside a SquadRankRow, which shows the player and the squad.
class HallRankContent : public ReuseScroller::BaseCell<HallRankData> {
public:
    void UpdateContent(const HallRankData& data) override;

protected:
    void Awake() override;

private:
    SquadRankRow* row_ = nullptr;
    Text* tx_Score = nullptr;
};

class HallRankController : public RankController<HallRankData> {};

}  // namespace vorak
