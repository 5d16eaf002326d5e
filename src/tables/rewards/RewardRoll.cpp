/*
 * Rolls a reward box into a list of rewards. RollRewardBox goes through the slots once per draw of
 * the box, lets each slot pass by its chance, has RewardPieceCsv scale the piece to the trophies
 * and hands it to RollRewardPiece, which gives either an amount of one reward id or cards of
 * random characters. Randomness comes only through `draw`, so the same draws on the same tables
 * give the same rewards.
 */
#include "tables/rewards/RewardRoll.h"

#include <algorithm>
#include <map>

#include "tables/characters/CharacterCsv.h"
#include "tables/rewards/RewardGachaCsv.h"

namespace vorak {
namespace {

constexpr int kCertain = 10000;

// Keeps the promise that `draw` is never asked for an empty range. Callers pass an inclusive
// maximum plus 1, because `max` itself is never drawn.
int DrawBelow(const RandomDraw& draw, int min, int max) {
    return max <= min ? min : draw(min, max);
}

std::vector<RewardData> PickCharacters(const RewardPieceCsv::Data& piece, const RandomDraw& draw) {
    if (piece.max < 1) return {};
    auto candidates = CharacterCsv::FindAll([&](const auto& character) { return character.grade == piece.type % 10; });
    const int wanted = DrawBelow(draw, piece.charMin, piece.charMax + 1);
    int cards = DrawBelow(draw, piece.min, piece.max + 1);

    std::vector<RewardData> picks;
    // Every character named gets at least one card.
    for (int left = std::min({wanted, cards, static_cast<int>(candidates.size())}); left > 0; --left) {
        const auto picked = candidates.begin() + draw(0, static_cast<int>(candidates.size()));
        // Cards never run below the characters left. With 5 cards and 2 characters, draw(1, 3)
        // gives 1 or 2, and the last character takes the remaining 4 or 3.
        const int share = left == 1 ? cards : DrawBelow(draw, 1, cards - left);
        picks.push_back({RewardType::Character, picked->id, share});
        // Keeps this entry from being picked twice. It invalidates `picked`, so the id has to be
        // read before.
        candidates.erase(picked);
        cards -= share;
    }
    return picks;
}

}  // namespace

std::vector<RewardData> RollRewardBox(int boxId, int trophy, const RandomDraw& draw) {
    const RewardGachaCsv::Data& box = RewardGachaCsv::GetData(boxId);
    const IntGrid& slots = box.gachaValue;

    std::map<int, RewardData> byId;
    for (int pass = 0; pass < box.count; ++pass) {
        for (int slot = 0; slot < slots.Rows(); ++slot) {
            const int chance = slots.Columns() > 1 ? slots.At(slot, 1) : 0;
            // A chance of 2500 passes on draws 0 to 2499. A chance of 0 passes without using up a
            // draw.
            if (chance != 0 && draw(0, kCertain) >= chance) continue;
            for (const RewardData& reward : RollRewardPiece(RewardPieceCsv::GetData(slots.At(slot, 0), trophy), draw)) {
                // The same id from another slot or pass adds to the first entry; the map's order
                // gives the ascending ids.
                const auto [entry, isFirst] = byId.try_emplace(reward.id, reward);
                if (!isFirst) entry->second.value += reward.value;
            }
        }
    }

    std::vector<RewardData> rewards;
    rewards.reserve(byId.size());
    for (const auto& [id, reward] : byId) rewards.push_back(reward);
    return rewards;
}

std::vector<RewardData> RollRewardPiece(const RewardPieceCsv::Data& piece, const RandomDraw& draw) {
    if (piece.type < kRewardIdBlock) return PickCharacters(piece, draw);
    const int amount = DrawBelow(draw, piece.min, piece.max + 1);
    if (amount < 1) return {};
    return {{RewardTypeOf(piece.type), piece.type, amount}};
}

}  // namespace vorak
