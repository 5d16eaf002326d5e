// Reads the rewards of an answer, rolls reward boxes for show, and names rewards. RewardDisplay draws them.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "tables/rewards/RewardGachaCsv.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {

// A reward box offered during a stage run, with what it rolled.
struct RewardBox {
    int id = 0;
    std::vector<RewardData> li_Reward;
};

// One entry of a weighted pick.
struct GachaData {
    int id = 0;
    int rate = 0;
};

class RewardManager {
public:
    static constexpr int kNoBox = -1;

    // Goods, then characters by rising grade, then profiles.
    static std::vector<RewardData> ParseRewardData(const Json& answer);
    // The first box that the answer opened, or kNoBox.
    static int ParseGachaIds(const Json& answer);

    // These roll on the cosmetic generator: what the player really gets is the server's roll.
    static std::vector<RewardData> GetRewardBox(int boxId);
    static std::vector<RewardData> PieceGacha(const RewardPieceCsv::Data& piece);

    // A piece with the amounts of the player's survival rank.
    static RewardPieceCsv::Data GetRewardPiece(int pieceId);
    static std::vector<RewardPieceCsv::Data> GetRewardPieceFromGachaId(int boxId);

    static RewardType CheckRewardType(int rewardId) { return RewardTypeOf(rewardId); }
    static int GetCharacterIdFromProfile(int profileId) { return profileId - kRewardIdBlock; }

    // Empty for a reward box.
    static std::string GetRewardName(int rewardId);
    static std::string GetGoodsSpriteName(int goodsId);
    // The inline sprite tag of the goods, alone or with an amount.
    static std::string GetGoodsIcon(int goodsId);
    static std::string GetGoodsIconValue(int goodsId, int amount);
    // "x 3" for a box that is drawn three times; empty for one drawn once.
    static std::string GetPackageCountText(const RewardGachaCsv::Data& box);
    // "5", or "5 ~ 8".
    static std::string GetAmountText(const RewardPieceCsv::Data& piece);
    // Icon and amount of a goods piece; empty for any other.
    static std::string GetRewardTextFromPiece(const RewardPieceCsv::Data& piece);
};

}  // namespace vorak
