// Draws rewards and reward boxes, and presents what an answer gave.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "foundation/Delegates.h"
#include "platform/Json.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {

class Image;
class Text;

// The screen on which rewards arrive. The lobby is one for as long as it lives.
class RewardStage {
public:
    // The world position of the counter that these goods fly to; none while no such counter is shown.
    virtual std::optional<Vec2> GetRewardEffectPos(int goodsId) const = 0;
    // Lets the amounts rise at `start`, a world position.
    virtual void ShowGoodsAmounts(const std::vector<RewardData>& goods, Node* parent, Vec2 start) = 0;
    virtual void FlyGoods(const RewardData& goods, Vec2 start, Vec2 target, Del_Void onArrival) = 0;
    virtual void OpenRewardBox(int boxId, const std::vector<RewardData>& rewards, Del_Void onClose) = 0;

protected:
    RewardStage();
    virtual ~RewardStage();
};

// A popup with counters of its own, to which goods fly for as long as it is open.
class RewardTarget {
public:
    // Null for goods that it does not count.
    virtual const Node* CounterOf(int goodsId) const = 0;

protected:
    virtual ~RewardTarget() = default;
};

class RewardDisplay {
public:
    // The second line of a reward's description: what goods are for, a character's grade, a profile's bonuses.
    static std::string GetRewardSubDesc(int rewardId);
    // The atlas and name of a reward's picture: a box's own, the goods', or a hero's or portrait's by its grade.
    static std::string GetRewardPicture(int rewardId);
    // Heroes of that grade.
    static std::string GetGradePicture(int grade);
    // Shows a reward box. Any of the three may be null; the name is written only together with the count.
    static void SetRewardIcon(int boxId, Image* image, Text* countText, Text* nameText = nullptr);

    // In the lobby: goods that all have a counter on screen fly to it, and `callback` runs at each arrival; anything
    // else comes out of a reward box, and it runs when that closes. Otherwise, or without rewards, nothing happens.
    static void ShowRewardEffect(const Json& answer, Node* parent, Vec2 start, const Del_Void& callback);
    // Always as a reward box.
    static void ShowRewardBox(const Json& answer, Del_Void onClose);
    static std::optional<Vec2> GetRewardEffectPos(int goodsId);

private:
    friend class RewardStage;

    static inline RewardStage* stage_ = nullptr;
};

}  // namespace vorak
