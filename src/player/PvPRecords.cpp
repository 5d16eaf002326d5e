/*
 * Converts the local player, characters and match results between the game's records and JSON. One
 * client builds a record with OfLocalPlayer or Of and writes it with ToJson; the other restores it
 * with FromJson, so the keys in each pair must match. The FromGameEnd methods read a match's
 * outcome, and the battlefield one also needs the streaks still held by PlayerManager and
 * PvPManager.
 */
#include "player/PvPRecords.h"

#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "tables/GlobalCsv.h"

namespace vorak {

PlayerData_PvP PlayerData_PvP::OfLocalPlayer(GameMode mode) {
    const PlayerData& player = PlayerManager::playerData;
    const PlayerSurvivalData& survival = PlayerManager::playerSurvivalData;
    // The channel id is not named here and so stays empty. The names must follow the order in
    // which the fields are declared, or the initializer does not compile.
    return {
        .srl = player.srl,
        .channelType = player.channelType,
        .name = player.name,
        .level = mode == GameMode::Battlefield ? GlobalCsv::GetInt("BATTLEFIELD_CHARACTER_USER_LEVEL")
                                               : static_cast<int>(player.level),
        .winningStreak = survival.winningStreak,
        .trophy = survival.trophy,
        .topTrophy = survival.topTrophy,
        .lastReward = survival.lastReward,
        .winCnt = survival.winCnt,
        .loseCnt = survival.loseCnt,
        .winningStreak_battlefield = PlayerManager::playerBattlefieldData.winningStreak,
    };
}

// Reads the channel id too, but a record made by OfLocalPlayer carries an empty one.
PlayerData_PvP PlayerData_PvP::FromJson(const Json& info) {
    return {
        .srl = ReadInt(info, "srl"),
        .channelType = ReadInt(info, "channelType"),
        .channelId = ReadText(info, "channelId"),
        .name = ReadText(info, "name"),
        .level = ReadInt(info, "level"),
        .winningStreak = ReadInt(info, "winningStreak"),
        .trophy = ReadInt(info, "trophy"),
        .topTrophy = ReadInt(info, "topTrophy"),
        .lastReward = ReadInt(info, "lastReward"),
        .winCnt = ReadInt(info, "winCnt"),
        .loseCnt = ReadInt(info, "loseCnt"),
        .winningStreak_battlefield = ReadInt(info, "winningStreak_battlefield"),
    };
}

// These keys belong to the exchange between clients. The server's user record has its own, such as
// "user_srl" where this one has "srl".
Json PlayerData_PvP::ToJson() const {
    return {
        {"srl", srl},
        {"channelType", channelType},
        {"channelId", channelId},
        {"name", name},
        {"level", level},
        {"winningStreak", winningStreak},
        {"trophy", trophy},
        {"topTrophy", topTrophy},
        {"lastReward", lastReward},
        {"winCnt", winCnt},
        {"loseCnt", loseCnt},
        {"winningStreak_battlefield", winningStreak_battlefield},
    };
}

Character_PvP Character_PvP::Of(const CharacterData& character, GameMode mode) {
    if (mode == GameMode::Battlefield) {
        // The profile state is not named, so it keeps its default of 0. Level and awakening come
        // from the global table, whatever the character has reached.
        return {
            .characterId = character.characterId,
            .level = GlobalCsv::GetInt("BATTLEFIELD_CHARACTER_LEVEL"),
            .awakenLevel = GlobalCsv::GetInt("BATTLEFIELD_CHARACTER_AWAKEN"),
        };
    }
    // Filled by position. All four fields are plain integers, so a swapped pair would compile and
    // send wrong values unnoticed.
    return {character.characterId, character.level, character.awakenLevel, character.profileState};
}

Character_PvP Character_PvP::FromJson(const Json& entry) {
    // The key is "profileState" here, while the server's character entries use "profile_state".
    return {ReadInt(entry, "characterId"), ReadInt(entry, "level"), ReadInt(entry, "awakenLevel"),
            ReadInt(entry, "profileState")};
}

Json Character_PvP::ToJson() const {
    return {
        {"characterId", characterId},
        {"level", level},
        {"awakenLevel", awakenLevel},
        {"profileState", profileState},
    };
}

// Uses the message alone, so unlike the battlefield result it does not depend on when the stores
// are updated.
SurvivalResultData SurvivalResultData::FromGameEnd(const Json& message) {
    const Json& rewards = ReadMember(message, "rewards");
    return {
        .isWin = ReadBool(rewards, "isWin"),
        .winTrophy = ReadInt(rewards, "trophy"),
        .winGold = ReadInt(rewards, "gold"),
        .winStreakTrophy = ReadInt(rewards, "streakTrophy"),
        .winStreakGold = ReadInt(rewards, "streakGold"),
        .winStreak = ReadInt(rewards, "winningStreak"),
    };
}

BattlefieldResultData BattlefieldResultData::FromGameEnd(const Json& message) {
    const Json& rewards = ReadMember(message, "rewards");
    // If the stored streak is 4 and the message's record raises it to 5, reading first gives 4 as
    // the earlier streak; after the store has parsed the message it would give 5.
    return {
        .isWin = ReadBool(rewards, "isWin"),
        .basePoint = ReadInt(rewards, "basePoint"),
        .winStreakPoint = ReadInt(rewards, "winStreakPoint"),
        .winStreakBreakPoint = ReadInt(rewards, "winStreakBreakPoint"),
        .beforePlayerWiningstreak = PlayerManager::playerBattlefieldData.winningStreak,
        .beforeEnemyWiningstreak = PvPManager::playerBattlefieldData.winningStreak,
    };
}

}  // namespace vorak
