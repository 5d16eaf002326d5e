/*
 * Fills the tables with a small set of rows and builds the JSON that a server's answers would
 * contain, so that store tests can run without a server. The constructor stops the clock and loads
 * the tables; LogIn then feeds one login answer to PlayerManager's parsers. The ids in the tables,
 * the globals and the answers have to agree with the constants of the fixture.
 */
#include "support/player/StoreFixture.h"

#include "platform/WallClock.h"
#include "player/PlayerManager.h"
#include "tables/characters/CharacterLevelCsv.h"
#include "tables/characters/CharacterStatCsv.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak {

// The members are built before this body runs, so the data folder is already the temporary one
// here.
StoreFixture::StoreFixture() {
    WallClock::SetUnixTime(kNow);
    // These ids are kKnight and kArcher, and the deck limit matches the two decks in LoginAnswer.
    SetGlobals({{"START_CHARATER", "200001,200002"}, {"MAX_DECK", "2"}});
    LoadTable<CharacterCsv>(R"(
        id;grade;statId;awakeningId
        int;int;int;int
        200001;1;1;0
        200002;1;1;0
        200003;2;1;7
        200004;1;1;0
        200005;1;1;0)");
    LoadTable<CharacterLevelCsv>(R"(
        level;nextExpNormal;nextExpRare
        int;int;int
        1;10;0
        2;20;25
        3;30;35)");
    CharacterStatCsv::SetRows({{.id = 1, .upgradeHp = 10, .upgradeAtk = 1.5f, .hp = 100, .atk = 10, .def = 5}});
    std::vector<CharacterProfileCsv::Data> profiles;
    // Relies on the five ids being consecutive. Each profile's id is its character's id plus
    // kRewardIdBlock.
    for (int id = kKnight; id <= kMonk; ++id) profiles.push_back({.id = id + kRewardIdBlock, .hp = 7, .def = 1});
    CharacterProfileCsv::SetRows(profiles);
    // The id is the awakeningId of kMage, the one character above that has a value other than 0.
    AwakeningCsv::SetRows({{.id = 7, .openLevel = {2, 3, -1}}});
    PlayerLevelCsv::SetRows({{.level = 1, .nextExp = 10, .stamina = 30}, {.level = 2, .stamina = 32, .hpBonus = 50}});
}

Json StoreFixture::User(int level, int exp) {
    return {
        {"user_name", "Wren"},
        {"user_srl", 7},
        {"channel_type", 0},
        {"channel_id", "secret-channel"},
        {"level", level},
        {"exp", exp},
        {"latestStageId_Normal", 1},
        {"latestStageId_Hard", 1},
        {"latestStageId_VeryHard", 1},
        {"tutorial", 1},
        {"regDate", kNow},
    };
}

Json StoreFixture::Character(int id, int level) {
    return {{"characterId", id}, {"exp", 0}, {"level", level}, {"awakenLevel", 0}, {"profile_state", 0}};
}

Json StoreFixture::GoodsBlock(int gold, int ruby) {
    return {
        {"gold", gold}, {"ruby", ruby},         {"stamina", 0}, {"staminaRecoverTs", 0}, {"goldKey", 0},
        {"ticket", 0},  {"ticketRecoverTs", 0}, {"token", 0},   {"tokenBuyCount", 0},
    };
}

Json StoreFixture::Reward(const Json& members) {
    // Json::array() gives an empty list, where bare braces would give null.
    Json reward{{"character", Json::array()}, {"charProfile", Json::array()}, {"gachaIds", Json::array()}};
    for (const auto& [id, key] : kGoodsKeys) reward[key] = 0;
    // Replaces whole members, so a list given here takes the place of the empty one instead of
    // being appended to it.
    reward.update(members);
    return reward;
}

Json StoreFixture::LoginAnswer() {
    return {
        {"user", User()},
        {"decks", {{"0", {kKnight, kArcher}}, {"1", {kKnight, kArcher}}}},
        {"characters", {Character(kKnight), Character(kArcher)}},
    };
}

void StoreFixture::LogIn() {
    const Json answer = LoginAnswer();
    // Clears what an earlier login left in PlayerManager, which is reached through static calls
    // and not owned by the fixture.
    PlayerManager::ResetAllData();
    PlayerManager::ParsePlayerData(answer);
    PlayerManager::ParseDeckInfo(answer);
    PlayerManager::ParseCharacterData(answer, false);
}

}  // namespace vorak
