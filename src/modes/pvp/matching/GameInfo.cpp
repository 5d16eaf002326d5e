/*
 * Turns a player and a squad into JSON text and back, and checks what comes in before it can
 * become the opponent. OfLocalPlayer and ToText make the outgoing side; Read parses the other side
 * and lets it through only if IsPossible accepts it against the tables. BecomeOpponent then copies
 * the accepted data into PvPManager.
 */
#include "modes/pvp/matching/GameInfo.h"

#include <algorithm>
#include <set>

#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "tables/Formulas.h"
#include "tables/GlobalCsv.h"
#include "tables/characters/CharacterLevelCsv.h"

namespace vorak {
namespace {

constexpr int kLastProfileState = 2;

bool CanBeRaisedTo(const CharacterCsv::Data& row, const Character_PvP& member) {
    // The lower of the character's own cap and the table's cap applies.
    if (member.level < 1 || member.level > std::min(row.maxLv, CharacterLevelCsv::MAX_LEVEL)) return false;
    if (member.profileState < 0 || member.profileState > kLastProfileState) return false;
    if (member.awakenLevel == 0) return true;

    const AwakeningCsv::Data* awakening = AwakeningCsv::Find(row.awakeningId);
    // The range tests come before at(), which would throw on a bad index. With openLevel {10, 20,
    // 30}, awakenLevel 2 needs at least level 20, the entry at index 1.
    return awakening && member.awakenLevel > 0 && member.awakenLevel < std::ssize(awakening->openLevel) &&
           member.level >= awakening->openLevel.at(member.awakenLevel - 1);
}

bool IsPossible(const Character_PvP& member, GameMode mode) {
    const CharacterCsv::Data* row = CharacterCsv::Find(member.characterId);
    if (!row) return false;
    if (mode != GameMode::Battlefield) return CanBeRaisedTo(*row, member);
    // Battlefield levels come from the tables and not from the player's progress, so they must
    // match exactly.
    return member.level == GlobalCsv::GetInt("BATTLEFIELD_CHARACTER_LEVEL") &&
           member.awakenLevel == GlobalCsv::GetInt("BATTLEFIELD_CHARACTER_AWAKEN") && member.profileState == 0;
}

bool IsPossible(const GameInfo& info, GameMode mode) {
    const int level = info.playerInfo.level;
    if (!PlayerLevelCsv::Exist(level)) return false;
    if (mode == GameMode::Battlefield && level != GlobalCsv::GetInt("BATTLEFIELD_CHARACTER_USER_LEVEL")) return false;

    std::set<int> ids;
    return info.character.size() == GetStarterIds().size() &&
           std::ranges::all_of(info.character, [&](const Character_PvP& member) {
               // insert() reports false for an id that is already in the set, so a squad with the
               // same character twice is refused.
               return IsPossible(member, mode) && ids.insert(member.characterId).second;
           });
}

}  // namespace

GameInfo GameInfo::OfLocalPlayer(GameMode mode, std::optional<int> randomSeed) {
    GameInfo info{randomSeed, PlayerData_PvP::OfLocalPlayer(mode)};
    for (const CharacterPtr& member : PlayerManager::GetSelectCharacter()) {
        info.character.push_back(Character_PvP::Of(*member, mode));
    }
    return info;
}

std::optional<GameInfo> GameInfo::Read(const std::string& text, GameMode mode) {
    GameInfo info;
    try {
        const Json body = Json::parse(text);
        // A missing seed is no error here; the caller decides whether this sender had to include
        // one.
        if (FindMember(body, "randomSeed")) info.randomSeed = ReadInt(body, "randomSeed");
        info.playerInfo = PlayerData_PvP::FromJson(ReadMember(body, "playerInfo"));
        // Any exception from parsing or reading ends in an empty result, so callers have one
        // failure case to handle.
        info.character = ReadList(body, "character", Character_PvP::FromJson);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return IsPossible(info, mode) ? std::optional(std::move(info)) : std::nullopt;
}

std::string GameInfo::ToText() const {
    Json body;
    // Left out when unset, so that Read finds no member and leaves the seed empty.
    if (randomSeed) body["randomSeed"] = *randomSeed;
    body["playerInfo"] = playerInfo.ToJson();
    for (const Character_PvP& member : character) body["character"].push_back(member.ToJson());
    return body.dump();
}

void GameInfo::BecomeOpponent(GameMode mode) const {
    PvPManager::playerData = {.srl = playerInfo.srl,
                              .channelType = playerInfo.channelType,
                              .channelId = playerInfo.channelId,
                              .name = playerInfo.name,
                              .level = playerInfo.level,
                              .levelTable = PlayerLevelCsv::GetData(playerInfo.level)};
    if (mode == GameMode::Battlefield) {
        // Only the record of the current mode is replaced. Fields not named in these initializers
        // fall back to their defaults, so nothing of an earlier opponent stays in the record.
        PvPManager::playerBattlefieldData = {.winningStreak = playerInfo.winningStreak_battlefield};
    } else {
        PvPManager::playerSurvivalData = {.topTrophy = playerInfo.topTrophy,
                                          .trophy = playerInfo.trophy,
                                          .winningStreak = playerInfo.winningStreak,
                                          .lastReward = playerInfo.lastReward,
                                          .winCnt = playerInfo.winCnt,
                                          .loseCnt = playerInfo.loseCnt};
    }
    // Cleared first, or the squad of the previous opponent would remain in front of the new one.
    PvPManager::li_HaveCharacter.clear();
    for (const Character_PvP& member : character) PvPManager::li_HaveCharacter.push_back(member.ToCharacter());
}

}  // namespace vorak
