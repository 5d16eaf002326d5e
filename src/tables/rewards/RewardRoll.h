// A reward, and the roll that turns a reward box into rewards. The server rolls to grant, the game only to show.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/GameTypes.h"
#include "tables/rewards/RewardPieceCsv.h"

namespace vorak {

struct RewardData {
    bool operator==(const RewardData&) const = default;

    RewardType type = RewardType::Goods;
    int id = 0;
    int value = 0;
    // The gold paid for cards beyond what a character can take, and how many those were.
    int overGold = 0;
    int overCount = 0;
};

// The members that name the goods in a message, in the order in which a reward lists them.
inline constexpr std::pair<int, std::string_view> kGoodsKeys[] = {
    {Goods::Gold, "gold"},
    {Goods::Ruby, "ruby"},
    {Goods::Point, "point"},
    {Goods::Stamina, "stamina"},
    {Goods::GoldKey, "goldKey"},
    {Goods::Ticket, "ticket"},
    {Goods::Token, "token"},
    {Goods::RuneFire, "rune_fire"},
    {Goods::RuneWater, "rune_water"},
    {Goods::RuneForest, "rune_forest"},
    {Goods::RuneLight, "rune_light"},
    {Goods::RuneDark, "rune_dark"},
};

// A uniform integer from `min` to `max` - 1. It is never asked for an empty range.
using RandomDraw = std::function<int(int min, int max)>;

// Each reward id once, in ascending order. Amounts that grow with the survival rank take that of `trophy`.
std::vector<RewardData> RollRewardBox(int boxId, int trophy, const RandomDraw& draw);
std::vector<RewardData> RollRewardPiece(const RewardPieceCsv::Data& piece, const RandomDraw& draw);

}  // namespace vorak
