/*
 * Merges server answers into the static account records and answers questions about the owned
 * characters and the squad in use. A deck stores only ids, so GetSelectCharacter looks each one up
 * among the owned characters. Order matters: ParseCharacterData reads the current deck to refresh
 * the player's stats, so ParseDeckInfo must have filled the decks first. ResetAllData empties
 * them, and questions about the current deck throw until they are read again.
 */
#include "player/PlayerManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "player/JsonRead.h"
#include "tables/Formulas.h"
#include "tables/GlobalCsv.h"

namespace vorak {
namespace {

constexpr auto kCurrentDeckKey = "currentDeck";
constexpr size_t kBaseSquadSize = 5;

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::string NotOwnedMessage(int characterId) {
    return fmt::format("미소지 캐릭터 참조 : {0}", characterId);
}

// Throws std::out_of_range while no decks are loaded. The reference points into li_Deck, so it
// must not be kept across a call that rebuilds the decks.
const std::vector<int>& CurrentSlots() {
    return PlayerManager::li_Deck.at(PlayerManager::currentDeck).li_Character;
}

void ReadCharacter(const Json& entry, bool isNewCheck) {
    const int id = ReadInt(entry, "characterId");
    const CharacterPtr owned = PlayerManager::FindCharacter(id);
    // An owned character is updated in place, so everyone who holds its pointer sees the new
    // values. Only an unknown id gets a new object, which then joins the list.
    const CharacterPtr character = owned ? owned : std::make_shared<CharacterData>();
    character->SetData(id, ReadInt(entry, "exp"), ReadInt(entry, "level"), ReadInt(entry, "awakenLevel"),
                       ReadInt(entry, "profile_state"));
    if (owned) return;

    PlayerManager::li_HaveCharacter.push_back(character);
    // An id already waiting here is not added a second time.
    if (isNewCheck && !Contains(PlayerManager::li_NewCharacter, id)) PlayerManager::li_NewCharacter.push_back(id);
}

// Overwrites slots from the front. A shorter list keeps the rest: three ids read into a deck of
// five change slots 0 to 2 and leave 3 and 4 alone.
void ReadSlots(Deck& deck, const Json& decks, const std::string& index) {
    const std::vector<int> ids = ReadInts(decks, index);
    // The copy below does not look at the size of its target, so a longer list has to be stopped
    // here.
    if (ids.size() > deck.li_Character.size()) {
        throw std::runtime_error(fmt::format("Deck {} names more characters than it has slots", index));
    }
    std::ranges::copy(ids, deck.li_Character.begin());
}

}  // namespace

Deck::Deck() : li_Character(GetStarterIds()) {}

// Fresh records also put the _before copies back to kNotYetRead, so the first answer for the next
// account shows no change in level or experience.
void PlayerManager::ResetAllData() {
    playerData = {};
    playerSurvivalData = {};
    timeInfo = {};
    playerSurvivalDailyData = {};
    playerBattlefieldData = {};
    li_HaveCharacter.clear();
    li_NewCharacter.clear();
    li_Deck.clear();
}

void PlayerManager::ParsePlayerData(const Json& answer) {
    const Json* user = FindMember(answer, "user");
    if (!user) return;

    playerData.name = ReadText(*user, "user_name");
    playerData.srl = ReadInt(*user, "user_srl");
    playerData.channelType = ReadInt(*user, "channel_type");
    // Only the login's answer gives the channel id; the others leave the one it gave.
    if (std::string channelId = ReadText(*user, "channel_id"); !channelId.empty()) {
        playerData.channelId = std::move(channelId);
    }
    // With level 7 stored and 8 in the answer, level_before becomes 7 and level 8. Another answer
    // with 8 then makes both 8, so one change is shown once.
    AdvanceAnimated(playerData.level, playerData.level_before, ReadInt(*user, "level"));
    AdvanceAnimated(playerData.exp, playerData.exp_before, ReadInt(*user, "exp"));
    playerData.latestStageId_Normal = ReadInt(*user, "latestStageId_Normal");
    playerData.latestStageId_Hard = ReadInt(*user, "latestStageId_Hard");
    playerData.latestStageId_VeryHard = ReadInt(*user, "latestStageId_VeryHard");
    playerData.isTutorialClear = ReadInt(*user, "tutorial") == 1;
    playerData.regDate = ReadInt(*user, "regDate");
    // Looked up by the level stored above, so it must come after it. RefreshPlayerStat later takes
    // the health bonus from this row; the stats are not recomputed here.
    playerData.levelTable = PlayerLevelCsv::GetData(playerData.level);
}

// Accepts a list, a single entry or both in one answer. It adds and updates characters but never
// removes one.
void PlayerManager::ParseCharacterData(const Json& answer, bool isNewCheck) {
    if (answer.contains("characters")) {
        for (const Json& entry : ReadArray(answer, "characters")) ReadCharacter(entry, isNewCheck);
    }
    if (const Json* entry = FindMember(answer, "character")) ReadCharacter(*entry, isNewCheck);

    // New characters were appended at the end, so the order is restored here. Ids 30 (grade 1), 10
    // (grade 2) and 20 (grade 1) end as 20, 30, 10.
    std::ranges::stable_sort(li_HaveCharacter, {}, [](const CharacterPtr& character) {
        return std::pair<int, int>(character->tableData.grade, character->characterId);
    });
    // Comes after the merge so that the stats use the new levels. It runs even for an answer
    // without characters.
    playerData.RefreshPlayerStat(GetSelectCharacter());
}

void PlayerManager::ParseDeckInfo(const Json& answer) {
    const int deckCount = GlobalCsv::GetInt("MAX_DECK");
    currentDeck = Preferences::GetInt(kCurrentDeckKey, 0);
    // The saved index may not fit the present number of presets. With three presets, 3 or -1 falls
    // back to 0, while the saved preference keeps its value.
    if (currentDeck < 0 || currentDeck >= deckCount) currentDeck = 0;

    if (const Json* decks = FindMember(answer, "decks")) {
        // A full answer starts every preset from the starters again, so nothing of the earlier
        // slots survives.
        li_Deck.assign(deckCount, Deck());
        for (int i = 0; i < deckCount; ++i) ReadSlots(li_Deck.at(i), *decks, std::to_string(i));
    }
    // A partial answer touches only the presets whose index it has as a key. It needs li_Deck
    // filled already, by this answer or an earlier one, or the lookup throws.
    if (const Json* changed = FindMember(answer, "deck")) {
        for (int i = 0; i < deckCount; ++i) {
            const std::string index = std::to_string(i);
            if (changed->contains(index)) ReadSlots(li_Deck.at(i), *changed, index);
        }
    }
}

void PlayerManager::ParseTimeInfo(const Json& answer) {
    const Json* info = FindMember(answer, "timeInfo");
    if (!info) return;
    timeInfo.dailyEndTs = ReadInt(*info, "dailyEndTs");
    timeInfo.seasonEndTs = ReadInt(*info, "seasonEndTs");
    timeInfo.weekEndTs = ReadInt(*info, "weekEndTs");
}

void PlayerManager::ParseDailySurvivalInfo(const Json& answer) {
    const Json* info = FindMember(answer, "pvpDaily");
    if (!info) return;
    playerSurvivalDailyData.winCount = ReadInt(*info, "winCount");
    playerSurvivalDailyData.hasReward = ReadBool(*info, "hasReward");
}

void PlayerManager::ParsePlayerSurvivalData(const Json& answer) {
    if (const Json* info = FindMember(answer, "pvpInfo")) playerSurvivalData.Read(*info);
}

void PlayerManager::ParsePlayerBattlefieldData(const Json& answer) {
    const Json* info = FindMember(answer, "bfPvpInfo");
    if (!info) return;
    playerBattlefieldData.ReadStanding(*info);
    playerBattlefieldData.totalBuyCount = ReadInt(*info, "accRewardCnt");
    playerBattlefieldData.resetCount = ReadInt(*info, "rewardResetCnt");
}

void PlayerManager::ParseStageClearReward(const Json& answer) {
    // The list is replaced as a whole, not merged with the earlier one.
    if (answer.contains("stageClearReward")) li_StageClearReward = ReadInts(answer, "stageClearReward");
}

CharacterPtr PlayerManager::FindCharacter(int characterId) {
    const auto found = std::ranges::find_if(
        li_HaveCharacter, [characterId](const CharacterPtr& owned) { return owned->characterId == characterId; });
    return found == li_HaveCharacter.end() ? nullptr : *found;
}

// An id that is not owned is logged and skipped without leaving a gap, so the result can be
// shorter than the deck and a position in it need not be the slot number.
CharacterList PlayerManager::GetSelectCharacter() {
    CharacterList squad;
    for (const int id : CurrentSlots()) {
        if (CharacterPtr character = FindCharacter(id)) {
            squad.push_back(std::move(character));
        } else {
            SubUtil::LogError(NotOwnedMessage(id));
        }
    }
    return squad;
}

CharacterList PlayerManager::GetUnSelectCharacter() {
    // Works on a copy, so the erasing leaves the account's own list whole. The order by grade and
    // id carries over.
    CharacterList others = li_HaveCharacter;
    std::erase_if(others, [](const CharacterPtr& owned) { return CheckSelectCharacter(owned->characterId); });
    return others;
}

CharacterList PlayerManager::GetBaseCharacter() {
    CharacterList squad;
    for (const int id : GetStarterIds()) {
        CharacterPtr character = FindCharacter(id);
        if (!character) {
            Log::Warning(NotOwnedMessage(id));
            // One missing starter discards the squad built so far and takes the first owned
            // characters in sorted order instead. The minimum matters: with three owned, resizing
            // to five would append two null pointers.
            squad = li_HaveCharacter;
            squad.resize(std::min(squad.size(), kBaseSquadSize));
            break;
        }
        squad.push_back(std::move(character));
    }
    return squad;
}

bool PlayerManager::CheckLeaderCharacter(int characterId) {
    return CurrentSlots().at(0) == characterId;
}

bool PlayerManager::CheckSelectCharacter(int characterId) {
    return Contains(CurrentSlots(), characterId);
}

// The index must lie within li_Deck, since the squad questions throw on any other. The signal
// comes last so that listeners already find the new deck in use.
void PlayerManager::ChangeDeck(int index) {
    currentDeck = index;
    Preferences::SetInt(kCurrentDeckKey, index);
    squadChanged.Emit();
}

}  // namespace vorak
