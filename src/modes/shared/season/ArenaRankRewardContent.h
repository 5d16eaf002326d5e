// One tier of a season's rank rewards, "Arena/RankReward": its ranks and its box.
#pragma once

#include "engine/scene/Component.h"
#include "player/ArenaManager.h"

namespace vorak {

class Image;
class RankBadge;
class Text;

class ArenaRankRewardContent : public Component {
public:
    void SetData(const ArenaRewardData& data);
    // Also highlights the row when the rank is one of its own.
    void SetData_MyRank(const ArenaRewardData& data, int myRank);
    void SetNoneRank();

protected:
    void Awake() override;

private:
    RankBadge* badge_ = nullptr;
    Image* sp_RewardIcon = nullptr;
    Text* tx_RewardCount = nullptr;
    Text* tx_RewardName = nullptr;
    Node* go_Reward = nullptr;
    Node* go_Filled = nullptr;
};

}  // namespace vorak
