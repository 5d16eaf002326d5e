// The other side of a player-versus-player battle, and the monster set that these modes currently fight over.
#pragma once

#include "platform/Json.h"
#include "player/PlayerData.h"
#include "tables/monsters/MonsterCsv.h"
#include "tables/pvp/AICsv.h"

namespace vorak {

class PvPManager {
public:
    // These two read the opponent's records from the relay server's game-end message.
    static void ParsePlayerSurvivalData(const Json& message);
    static void ParsePlayerBattlefieldData(const Json& message);
    static void ParsePvPMonsterData(const Json& answer);

    // The latest opponent, as matchmaking filled it in.
    static inline PlayerData playerData;
    static inline PlayerSurvivalData playerSurvivalData;
    static inline PlayerBattlefieldData playerBattlefieldData;
    static inline CharacterList li_HaveCharacter;
    static inline AICsv::Data selectAI;

    // The host of the room makes the seed.
    static inline int hostSrl = 0;
    static inline bool isFirstAttack = false;
    static inline int randomSeed = 0;

    static inline int pvpMonsterRefreshTime = 0;
    static inline int pvpMonsterSetId = 0;
    // The first monster of that set.
    static inline MonsterCsv::Data pvpMonsterData;
};

}  // namespace vorak
