// The client's copy of the account: profile, owned characters, squad presets, match records and reset times.
// Each parser looks for its own members in an answer and leaves the store alone where they are absent.
#pragma once

#include <vector>

#include "platform/Json.h"
#include "platform/Signal.h"
#include "player/PlayerData.h"

namespace vorak {

// The values of `PlayerManager::platform`.
struct StorePlatform {
    static constexpr int Google = 1;
    static constexpr int Apple = 2;
    static constexpr int WebShop = 3;
};

// A squad preset: character ids in slot order, the leader first. A new one holds the starters.
struct Deck {
    Deck();

    std::vector<int> li_Character;
};

// When the current day, pass season and week end, in server time.
struct TimeInfo {
    int dailyEndTs = 0;
    int seasonEndTs = 0;
    int weekEndTs = 0;
};

class PlayerManager {
public:
    static void ResetAllData();

    static void ParsePlayerData(const Json& answer);
    // With `isNewCheck`, characters not owned before are marked as new. The decks must have been read.
    static void ParseCharacterData(const Json& answer, bool isNewCheck);
    static void ParseDeckInfo(const Json& answer);
    static void ParseTimeInfo(const Json& answer);
    static void ParseDailySurvivalInfo(const Json& answer);
    static void ParsePlayerSurvivalData(const Json& answer);
    static void ParsePlayerBattlefieldData(const Json& answer);
    static void ParseStageClearReward(const Json& answer);

    // The owned character of that id, or null.
    static CharacterPtr FindCharacter(int characterId);
    // The current squad in slot order, and the owned characters outside it.
    static CharacterList GetSelectCharacter();
    static CharacterList GetUnSelectCharacter();
    // The tower's squad: the starters.
    static CharacterList GetBaseCharacter();
    static bool CheckLeaderCharacter(int characterId);
    static bool CheckSelectCharacter(int characterId);

    // Which preset is in use is the device's own choice; the server is not told.
    static void ChangeDeck(int index);

    // The squad in use has other members, or one of them looks different.
    static inline Signal<> squadChanged;

    static inline int platform = StorePlatform::Google;
    static inline TimeInfo timeInfo;
    static inline PlayerData playerData;
    // Sorted by grade, then by id.
    static inline CharacterList li_HaveCharacter;
    static inline PlayerSurvivalData playerSurvivalData;
    static inline PlayerSurvivalDailyData playerSurvivalDailyData;
    static inline PlayerBattlefieldData playerBattlefieldData;
    static inline int currentDeck = 0;
    static inline std::vector<Deck> li_Deck;
    // Characters first received through a reward, until the reward summary has shown them.
    static inline std::vector<int> li_NewCharacter;
    // Stages whose one-time clear reward has been received.
    static inline std::vector<int> li_StageClearReward;
};

}  // namespace vorak
