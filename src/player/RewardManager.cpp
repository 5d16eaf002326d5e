/*
 * Turns the rewards in server answers into one flat list, rolls boxes and pieces on the client,
 * and builds the texts that describe them. An id carries its own kind: CheckRewardType tells
 * goods, characters and profiles apart, and the remainder by kRewardIdBlock numbers the goods in
 * text keys and sprite names. Box rolls and piece lookups depend on the trophies in PlayerManager,
 * so its survival record should be read before them.
 */
#include "player/RewardManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "tables/characters/CharacterCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

// The random source handed to both rolls. Their results are only returned, not added to the
// account here.
int CosmeticDraw(int min, int max) {
    return Random::Range(min, max);
}

// The id's key is a parameter because characters and profiles name it differently; the count and
// overflow keys are the same for both.
std::vector<RewardData> ReadCards(const Json& reward, std::string_view list, std::string_view idKey, RewardType type) {
    return ReadList(reward, list, [&](const Json& entry) {
        return RewardData{type, ReadInt(entry, idKey), ReadInt(entry, "cnt"), ReadInt(entry, "overGold"),
                          ReadInt(entry, "overCount")};
    });
}

std::string CharacterName(int characterId) {
    return LanguageCsv::GetString(fmt::format("CHARACTER_{0}", characterId));
}

}  // namespace

std::vector<RewardData> RewardManager::ParseRewardData(const Json& answer) {
    const Json* reward = FindMember(answer, "reward");
    if (!reward) return {};

    std::vector<RewardData> rewards;
    for (const auto& [id, key] : kGoodsKeys) {
        // Goods with an amount of 0 are left out of the list.
        if (const int amount = ReadInt(*reward, key); amount != 0) rewards.push_back({RewardType::Goods, id, amount});
    }

    auto characters = ReadCards(*reward, "character", "characterId", RewardType::Character);
    // Goods stay in front, characters follow by rising grade, and profiles come last. The sort is
    // stable: cards of grades 3, 1 and 1 end with the two of grade 1 first, in the order the
    // answer gave them.
    std::ranges::stable_sort(characters, {}, [](const auto& card) { return CharacterCsv::GetData(card.id).grade; });
    std::ranges::copy(characters, std::back_inserter(rewards));
    std::ranges::copy(ReadCards(*reward, "charProfile", "profileId", RewardType::Profile), std::back_inserter(rewards));
    return rewards;
}

int RewardManager::ParseGachaIds(const Json& answer) {
    const Json* reward = FindMember(answer, "reward");
    if (!reward) return kNoBox;
    const std::vector<int> boxIds = ReadInts(*reward, "gachaIds");
    // Only the first box counts, even if the answer names several. An empty list gives the same
    // result as a missing reward.
    return boxIds.empty() ? kNoBox : boxIds.front();
}

std::vector<RewardData> RewardManager::GetRewardBox(int boxId) {
    return RollRewardBox(boxId, PlayerManager::playerSurvivalData.trophy, CosmeticDraw);
}

std::vector<RewardData> RewardManager::PieceGacha(const RewardPieceCsv::Data& piece) {
    return RollRewardPiece(piece, CosmeticDraw);
}

RewardPieceCsv::Data RewardManager::GetRewardPiece(int pieceId) {
    return RewardPieceCsv::GetData(pieceId, int{PlayerManager::playerSurvivalData.trophy});
}

std::vector<RewardPieceCsv::Data> RewardManager::GetRewardPieceFromGachaId(int boxId) {
    const IntGrid& slots = RewardGachaCsv::GetData(boxId).gachaValue;
    std::vector<RewardPieceCsv::Data> pieces;
    pieces.reserve(static_cast<std::size_t>(slots.Rows()));
    // Each row is a slot with its piece id in column 0. The result keeps slot order and repeats a
    // piece that fills two slots.
    for (int slot = 0; slot < slots.Rows(); ++slot) pieces.push_back(GetRewardPiece(slots.At(slot, 0)));
    return pieces;
}

std::string RewardManager::GetRewardName(int rewardId) {
    switch (CheckRewardType(rewardId)) {
        // The remainder strips the block from the id. If the block were 1000, id 3007 would use
        // the key GOODS_7.
        case RewardType::Goods: return LanguageCsv::GetString(fmt::format("GOODS_{0}", rewardId % kRewardIdBlock));
        case RewardType::Character: return CharacterName(CharacterCsv::GetData(rewardId).id);
        case RewardType::Profile:
            // A profile is named after its character, whose name is put into a shared text.
            return LanguageCsv::GetString("CHARACTER_PROFILE", CharacterName(GetCharacterIdFromProfile(rewardId)));
        default: return {};
    }
}

std::string RewardManager::GetGoodsSpriteName(int goodsId) {
    return fmt::format("icon_goods_{0}", goodsId % kRewardIdBlock);
}

// Gives an inline tag to embed in a text, whereas GetGoodsSpriteName gives the bare name.
std::string RewardManager::GetGoodsIcon(int goodsId) {
    return fmt::format("<sprite name={0}>", GetGoodsSpriteName(goodsId));
}

std::string RewardManager::GetGoodsIconValue(int goodsId, int amount) {
    return fmt::format("{0} {1}", GetGoodsIcon(goodsId), amount);
}

std::string RewardManager::GetPackageCountText(const RewardGachaCsv::Data& box) {
    // A single box needs no count: 1 gives an empty text, 3 gives "x 3".
    return box.count >= 2 ? fmt::format("x {0}", box.count) : std::string();
}

std::string RewardManager::GetAmountText(const RewardPieceCsv::Data& piece) {
    // A fixed amount shows once: 50 to 50 gives "50", while 50 to 80 gives "50 ~ 80".
    return piece.min == piece.max ? std::to_string(piece.min) : fmt::format("{0} ~ {1}", piece.min, piece.max);
}

std::string RewardManager::GetRewardTextFromPiece(const RewardPieceCsv::Data& piece) {
    // The piece's type holds a reward id, so it can be classified like one. Characters and
    // profiles give an empty text.
    if (CheckRewardType(piece.type) != RewardType::Goods) return {};
    return fmt::format("{0} {1}", GetGoodsIcon(piece.type), GetAmountText(piece));
}

}  // namespace vorak
