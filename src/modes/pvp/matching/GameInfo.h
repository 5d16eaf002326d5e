// What each of two matched clients tells the other before the battle, so that both can build both squads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/PvPRecords.h"

namespace vorak {

struct GameInfo {
    static GameInfo OfLocalPlayer(GameMode mode, std::optional<int> randomSeed);
    // Nothing unless the text describes a player and a squad that can exist in that mode.
    static std::optional<GameInfo> Read(const std::string& text, GameMode mode);
    std::string ToText() const;

    // Makes this player the opponent in PvPManager.
    void BecomeOpponent(GameMode mode) const;

    // Only the host sends it.
    std::optional<int> randomSeed;
    PlayerData_PvP playerInfo;
    std::vector<Character_PvP> character;
};

}  // namespace vorak
