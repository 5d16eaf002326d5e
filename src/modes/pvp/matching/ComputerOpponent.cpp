/*
 * Builds a computer opponent from the local player's squad, level and survival record, and
 * describes it as text. Create picks an AI by the squad's total level, shifts the player and squad
 * levels by the chosen Edge, and hands the result to PvPManager through GameInfo::BecomeOpponent.
 * Describe reads it back from PvPManager, so it must run after Create.
 */
#include "modes/pvp/matching/ComputerOpponent.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/Arithmetic.h"
#include "modes/pvp/matching/GameInfo.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "tables/GlobalCsv.h"
#include "tables/characters/CharacterLevelCsv.h"
#include "tables/pvp/AINameCsv.h"
#include "tables/pvp/PvPRankCsv.h"

namespace vorak {
namespace {

// How many levels it is above the local player.
struct Edge {
    // Added to the local level, so a negative number makes a weaker opponent.
    int player = 0;
    int squad = 0;
};

int BeginnerWins() {
    return GlobalCsv::GetInt("PVP_BEGINNER_AI_MATCH_WIN");
}

Edge ChooseEdge() {
    if (ComputerOpponent::IsBeginner()) {
        return {GlobalCsv::GetInt("PVP_BEGINNER_AI_USER_LEVEL"), GlobalCsv::GetInt("PVP_BEGINNER_AI_DECK_LEVEL")};
    }
    const std::vector<int> li_AIUserLevel_Value = GlobalCsv::GetIntList("PVP_WIN_STREAK_AI_USER_LEVEL");
    const std::vector<int> li_AIDeckLevel_Value = GlobalCsv::GetIntList("PVP_WIN_STREAK_AI_DECK_LEVEL");
    const int steps = static_cast<int>(li_AIUserLevel_Value.size());
    const int wins = PlayerManager::playerSurvivalData.winCnt;
    const int beginnerWins = BeginnerWins();

    // The wins of a beginner do not count toward the streak.
    int streak = PlayerManager::playerSurvivalData.winningStreak;
    if (wins < beginnerWins + steps) streak = std::min(streak, beginnerWins == 0 ? wins : wins % beginnerWins);
    // The last entry serves every longer streak: with 5 entries, a streak of 9 takes index 4. Both
    // lists are read at the same index, so a deck list shorter than the user list can make at()
    // throw, as does an empty one.
    const int step = std::min(streak, steps - 1);
    return {li_AIUserLevel_Value.at(step), li_AIDeckLevel_Value.at(step)};
}

int ChooseTrophies() {
    const int gap = GlobalCsv::GetInt("AI_TROPHY_GAP");
    const int trophies = PlayerManager::playerSurvivalData.trophy + Random::Range(-gap, gap);
    // Keeps the shifted number between zero and the threshold of the last rank.
    return std::clamp(trophies, 0, PvPRankCsv::Last().minTrophy);
}

}  // namespace

bool ComputerOpponent::IsBeginner() {
    return PlayerManager::playerSurvivalData.winCnt < BeginnerWins();
}

void ComputerOpponent::Create() {
    const CharacterList squad = PlayerManager::GetSelectCharacter();
    int totalLevel = 0;
    for (const CharacterPtr& member : squad) totalLevel += static_cast<int>(member->level);
    const int members = static_cast<int>(squad.size());
    // Rounds the average up: levels 10, 10, 11 and 12 add up to 43, and (43 + 3) / 4 gives 11.
    const int averageLevel = WrapDiv(totalLevel + members - 1, members);
    const Edge edge = ChooseEdge();

    // Replaces the host-based value that the matching popup sets just before it calls this.
    PvPManager::isFirstAttack = Random::Range(0, 2) > 0;
    // Has to come before the GameInfo is built, which takes its channel id and its characters from
    // this choice.
    PvPManager::selectAI = AICsv::Find_AI_FromLevel(totalLevel);
    const int trophies = ChooseTrophies();
    GameInfo info{
        .playerInfo = {
            .channelId = fmt::format("AI_{}", PvPManager::selectAI.id),
            .name = AINameCsv::GetData(Random::Range(0, static_cast<int>(AINameCsv::list.size()))).name,
            .level = std::clamp<int>(PlayerManager::playerData.level + edge.player, 1, PlayerLevelCsv::MAX_LEVEL),
            .trophy = trophies,
            .topTrophy = trophies,
        }};
    // All members get this one level, whatever the spread of levels in the local squad.
    const int squadLevel = std::clamp(averageLevel + edge.squad, 1, CharacterLevelCsv::MAX_LEVEL);
    for (const int id : PvPManager::selectAI.characters) info.character.push_back({id, squadLevel});
    info.BecomeOpponent(GameMode::Survival_AI);
}

std::string ComputerOpponent::Describe() {
    const PlayerData& player = PvPManager::playerData;
    const PlayerSurvivalData& record = PvPManager::playerSurvivalData;
    const auto text = [](int number) { return std::to_string(number); };
    const Json account{{"user_name", player.name},
                       {"user_srl", text(player.srl)},
                       {"channel_type", text(player.channelType)},
                       {"channel_id", player.channelId},
                       {"level", text(player.level)},
                       {"latestStageId", 0},
                       {"gold", 0},
                       {"ruby", 0},
                       {"stamina", 0}};
    const Json standing{{"topTrophy", text(record.topTrophy)},
                        {"trophy", text(record.trophy)},
                        {"winningStreak", text(record.winningStreak)},
                        {"lastReward", text(record.lastReward)}};
    return account.dump() + ";" + standing.dump();
}

}  // namespace vorak
