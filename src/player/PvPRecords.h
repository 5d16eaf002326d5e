// What two matched clients tell each other about themselves, and the outcome that the relay server tells both.
#pragma once

#include <string>

#include "foundation/GameTypes.h"
#include "platform/Json.h"
#include "player/CharacterData.h"

namespace vorak {

struct PlayerData_PvP {
    // The local player as the opponent sees them. On the battlefield everybody has the same level.
    static PlayerData_PvP OfLocalPlayer(GameMode mode);
    static PlayerData_PvP FromJson(const Json& info);
    Json ToJson() const;

    int srl = 0;
    int channelType = 0;
    // Always sent empty: it would let the opponent log in as this player.
    std::string channelId;
    std::string name;
    int level = 0;
    int winningStreak = 0;
    int trophy = 0;
    int topTrophy = 0;
    int lastReward = 0;
    int winCnt = 0;
    int loseCnt = 0;
    int winningStreak_battlefield = 0;
};

struct Character_PvP {
    // On the battlefield every character has the same level and awakening, and no profile.
    static Character_PvP Of(const CharacterData& character, GameMode mode);
    static Character_PvP FromJson(const Json& entry);
    Json ToJson() const;
    CharacterPtr ToCharacter() const { return CharacterData::Make(characterId, level, awakenLevel, profileState); }

    int characterId = 0;
    int level = 0;
    int awakenLevel = 0;
    int profileState = 0;
};

struct SurvivalResultData {
    // Reads the "rewards" of a game-end message.
    static SurvivalResultData FromGameEnd(const Json& message);

    bool isWin = false;
    int winTrophy = 0;
    int winGold = 0;
    int winStreakTrophy = 0;
    int winStreakGold = 0;
    int winStreak = 0;
};

struct BattlefieldResultData {
    // Reads the "rewards" of a game-end message. Call it before the stores parse that message: it takes the two
    // earlier streaks from them.
    static BattlefieldResultData FromGameEnd(const Json& message);

    bool isWin = false;
    int basePoint = 0;
    int winStreakPoint = 0;
    int winStreakBreakPoint = 0;
    int beforePlayerWiningstreak = 0;
    int beforeEnemyWiningstreak = 0;
};

}  // namespace vorak
