/*
 * Exercises the stores behind the player's account: stats, profile, owned characters, decks,
 * goods, match records and options. The tests feed the static managers JSON shaped like a server
 * answer and then read their public state, so a Parse call starts from what the one before it
 * left. LogIn supplies the starting account, with the knight and the archer in the deck. Malformed
 * answers throw, while a reference to a character that is not owned is reported through `fatal`
 * and skipped.
 */
#include "platform/Preferences.h"
#include "player/GoodsManager.h"
#include "player/OptionManager.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "player/PvPRecords.h"
#include "support/player/SignalLog.h"
#include "support/player/StoreFixture.h"

namespace vorak {
namespace {

using testing::ElementsAre;

using Account = StoreFixture;

// Keeps the order of the list, so that the tests can check sorting as well as membership.
std::vector<int> Ids(const CharacterList& characters) {
    std::vector<int> ids;
    for (const CharacterPtr& character : characters) ids.push_back(character->characterId);
    return ids;
}

TEST_F(Account, StatsGrowWithLevelAndAwakeningAndTheProfileComesOnTop) {
    // The last row differs from the second only by profile 2, which raises hp from 187 to 194 and
    // def from 5 to 6 on top of the level's stats.
    const struct {
        int level, awaken, profile, hp, atk, def;
    } cases[] = {
        {1, 0, 0, 100, 10, 5},
        {3, 0, 0, 187, 15, 5},  // the attack is 14.5, rounded away from zero
        {2, 1, 0, 187, 15, 5},  // an awakening counts as a level
        {3, 0, 2, 194, 15, 6},
    };
    for (const auto& c : cases) {
        const CharacterPtr mage = CharacterData::Make(kMage, c.level, c.awaken, c.profile);
        EXPECT_THAT((std::array<int, 3>{mage->hp, mage->atk, mage->def}), ElementsAre(c.hp, c.atk, c.def));
    }
}

TEST_F(Account, APreviewStartsAtItsGradesFirstLevelAndKnowsItsAwakening) {
    // With kStartLevel, Make picks the level itself: the first one of the given awakening, here
    // level 2 for awakening 1. The knight's maximum of 0 means that it cannot be awakened.
    const CharacterPtr mage = CharacterData::Make(kMage, CharacterData::kStartLevel, 1);
    EXPECT_EQ(mage->level, 2);
    EXPECT_EQ(mage->nextExp, 25);
    EXPECT_EQ(mage->GetAwakenNeedLevel(), 3);
    EXPECT_EQ(mage->GetMaxAwakenLevel(), 2);
    EXPECT_EQ(CharacterData::Make(kKnight)->GetMaxAwakenLevel(), 0);
}

TEST_F(Account, AMonstersAttackTakesTheHpColumnAndTheRestTheAttackColumn) {
    Status monster;
    // Index 1 picks 5 from difficultyAtk and 3 from difficultyHp. hp is 10 * 5 = 50 and def 2 * 5
    // = 10, but atk is 12.5 * 3 = 37.5, rounded to 38. With the columns the other way round the
    // result would be 30, 63 and 6.
    monster.CalcMonsterStat({.hp = 10, .atk = 12.5f, .def = 2}, {.difficultyAtk = {2, 5}, .difficultyHp = {1, 3}}, 1);
    EXPECT_THAT((std::array<int, 3>{monster.hp, monster.atk, monster.def}), ElementsAre(50, 38, 10));
}

TEST_F(Account, TheFirstProfileShowsNoGainAndLaterOnesKeepTheOldValues) {
    const PlayerData& player = PlayerManager::playerData;
    // There is no earlier profile to compare with, so the old values are set to the new ones.
    // Otherwise the first answer would look like a gain of 4 exp.
    PlayerManager::ParsePlayerData({{"user", User(1, 4)}});
    EXPECT_EQ(player.exp_before, 4);

    PlayerManager::ParsePlayerData({{"user", User(2, 1)}});
    EXPECT_THAT((std::array<int, 4>{player.level_before, player.exp_before, player.level, player.exp}),
                ElementsAre(1, 4, 2, 1));
    EXPECT_EQ(player.levelTable.stamina, 32);
}

TEST_F(Account, CharactersAreUpdatedInPlaceSortedAndMarkedNewOnlyOnce) {
    LogIn();
    // Held across the parses: the object must be updated and not replaced, or holders of the
    // pointer would go on showing the old level.
    const CharacterPtr held = PlayerManager::FindCharacter(kKnight);
    const Json reward{{"user", User(2)},
                      {"characters", {Character(kMage, 2), Character(kThief)}},
                      {"character", Character(kKnight, 3)}};
    PlayerManager::ParsePlayerData(reward);
    // The same reward is parsed twice, yet the mage and the thief are listed as new once. The
    // knight is already owned, and the monk comes with false, so neither is listed.
    PlayerManager::ParseCharacterData(reward, true);
    PlayerManager::ParseCharacterData(reward, true);
    PlayerManager::ParseCharacterData({{"character", Character(kMonk)}}, false);

    EXPECT_EQ(held->level, 3);
    EXPECT_THAT(Ids(PlayerManager::li_HaveCharacter), ElementsAre(kKnight, kArcher, kThief, kMonk, kMage));
    EXPECT_THAT(PlayerManager::li_NewCharacter, ElementsAre(kMage, kThief));
    // The 187 is the knight's hp at level 3, so the player's total has followed the character's
    // growth.
    EXPECT_EQ(PlayerManager::playerData.stat.hp, 187 + 100 + 50);
}

TEST_F(Account, ADeckAnswerChangesOnlyTheSlotsItNamesAndTheChoiceIsSaved) {
    LogIn();
    PlayerManager::ParseCharacterData({{"character", Character(kThief)}}, false);
    SignalLog log;
    log.Watch(PlayerManager::squadChanged, "squad");
    PlayerManager::ChangeDeck(1);
    // The answer gives one id for deck 1, so only its first slot changes: the thief replaces the
    // knight and the archer stays in the second. Deck 0 is not named and keeps both. The change of
    // deck and this answer together announce the squad once.
    PlayerManager::ParseDeckInfo({{"deck", {{"1", Json::array({kThief})}}}});

    EXPECT_THAT(log.Take(), ElementsAre("squad"));
    EXPECT_THAT(PlayerManager::li_Deck.at(0).li_Character, ElementsAre(kKnight, kArcher));
    EXPECT_THAT(Ids(PlayerManager::GetSelectCharacter()), ElementsAre(kThief, kArcher));
    EXPECT_THAT(Ids(PlayerManager::GetUnSelectCharacter()), ElementsAre(kKnight));
    EXPECT_THAT(Ids(PlayerManager::GetBaseCharacter()), ElementsAre(kKnight, kArcher));
    // The leader is the character in the first slot of the current deck.
    EXPECT_TRUE(PlayerManager::CheckLeaderCharacter(kThief));
    EXPECT_FALSE(PlayerManager::CheckLeaderCharacter(kArcher));

    // No deck has the number 9, so the saved choice is dropped at the next login and deck 0 is
    // used.
    Preferences::SetInt("currentDeck", 9);
    LogIn();
    EXPECT_EQ(PlayerManager::currentDeck, 0);
}

TEST_F(Account, BadAnswersAreDataErrors) {
    LogIn();
    Json user = User();
    // A boolean must be refused here and not be taken for the number 1.
    user["level"] = true;
    EXPECT_ANY_THROW(PlayerManager::ParsePlayerData({{"user", user}}));
    // Gold without the other currencies is an incomplete block and throws, although a rune may
    // come alone.
    EXPECT_ANY_THROW(GoodsManager::ParseGoodsData({{"goods", {{"gold", 1}}}}));
    // Three characters do not fit a deck of two slots.
    EXPECT_ANY_THROW(PlayerManager::ParseDeckInfo({{"deck", {{"0", {kKnight, kArcher, kMage}}}}}));
    EXPECT_ANY_THROW(PlayerManager::ParseDeckInfo({{"decks", {{"0", {kKnight, kArcher}}}}}));

    // The mage (200003) is not owned. The deck is still taken, the selection leaves the mage out,
    // and the report names the id.
    PlayerManager::ParseDeckInfo({{"deck", {{"0", {kKnight, kMage}}}}});
    EXPECT_THAT(Ids(PlayerManager::GetSelectCharacter()), ElementsAre(kKnight));
    EXPECT_THAT(fatal.Take(), ElementsAre("미소지 캐릭터 참조 : 200003"));
}

TEST_F(Account, GoodsReplaceWhatWasHeldAndRunesComeOneByOne) {
    GoodsManager::ParseGoodsData({{"user", GoodsBlock(500)}});
    EXPECT_EQ(GoodsManager::gold_before, 500);
    // Both blocks are applied, `user` first: its 600 becomes the value before, and 800 from
    // `goods` is what is held. The next answer brings only a rune and leaves both numbers alone.
    GoodsManager::ParseGoodsData({{"user", GoodsBlock(600)}, {"goods", GoodsBlock(800)}});
    GoodsManager::ParseGoodsData({{"user", User()}, {"goods", {{"rune_light", 3}}}});
    EXPECT_EQ(GoodsManager::gold_before, 600);
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), 800);

    // A need equal to what is held is met, so 3 light runes are enough for 3. One dark rune is too
    // many when none is held.
    std::map<int, int> need{
        {Goods::RuneFire, 0},  {Goods::RuneWater, 0}, {Goods::RuneForest, 0},
        {Goods::RuneLight, 3}, {Goods::RuneDark, 0},
    };
    EXPECT_TRUE(GoodsManager::CheckHaveRune(need));
    need[Goods::RuneDark] = 1;
    EXPECT_FALSE(GoodsManager::CheckHaveRune(need));
}

TEST_F(Account, CapsAndTokenPricesFollowTheConstants) {
    SetGlobals({{"MAX_GOLD", "1000"}, {"MAX_CASH", "50"}, {"TOKEN_BUY_COST", "10,20,50"}});
    // Gold is one short of its cap of 1000 and cash is exactly at its cap of 50. kAnyCurrency is
    // true as soon as one currency is full.
    GoodsManager::ParseGoodsData({{"goods", GoodsBlock(999, 50)}});
    EXPECT_FALSE(GoodsManager::CheckMaxGoods(Goods::Gold));
    EXPECT_TRUE(GoodsManager::CheckMaxGoods(GoodsManager::kAnyCurrency));

    // The number already bought is the index into the price list, and past its end the last price
    // holds: 2 and 7 both cost 50.
    for (const auto& [bought, price] : {std::pair{0, 10}, {2, 50}, {7, 50}}) {
        GoodsManager::tokenBuyCount = bought;
        EXPECT_EQ(GoodsManager::GetTokenRecoverCost(), price);
    }
}

TEST_F(Account, AnOpponentNeverLearnsTheChannelIdAndTheBattlefieldLevelsEverybody) {
    SetGlobals({{"BATTLEFIELD_CHARACTER_USER_LEVEL", "9"},
                {"BATTLEFIELD_CHARACTER_LEVEL", "2"},
                {"BATTLEFIELD_CHARACTER_AWAKEN", "1"}});
    LogIn();
    // This is the form the opponent receives. The level is the constant 9 for the battlefield and
    // not the player's own.
    const Json sent = PlayerData_PvP::OfLocalPlayer(GameMode::Battlefield).ToJson();
    EXPECT_EQ(sent.at("channelId"), "");
    EXPECT_EQ(PlayerData_PvP::FromJson(sent).level, 9);

    // The battlefield replaces level 3, awakening 0 and profile 2 by 2, 1 and 0. Survival keeps
    // the character's own values, which give the 194 hp of a level 3 mage with profile 2.
    // Comparing the dumped text also fixes the order of the keys.
    const CharacterPtr mage = CharacterData::Make(kMage, 3, 0, 2);
    EXPECT_EQ(Character_PvP::Of(*mage, GameMode::Battlefield).ToJson().dump(),
              R"({"characterId":200003,"level":2,"awakenLevel":1,"profileState":0})");
    EXPECT_EQ(Character_PvP::FromJson(Character_PvP::Of(*mage, GameMode::Survival).ToJson()).ToCharacter()->hp, 194);
}

TEST_F(Account, AMatchResultKeepsTheStreaksFromBeforeIt) {
    PlayerManager::playerBattlefieldData.winningStreak = 2;
    PvPManager::playerBattlefieldData.winningStreak = 5;
    const Json message = Json::parse(R"({
        "rewards": {"isWin": true, "basePoint": 10, "winStreakPoint": 3, "winStreakBreakPoint": 4},
        "otherBfPvpInfo": {"winStreak": 0, "dayRewardCnt": 1, "battlePoint": 40, "accRewardCnt": 8}})");
    // Must run before ParsePlayerBattlefieldData: it takes the streaks 2 and 5 from the stores,
    // and the message already carries the new streak of 0.
    const auto result = BattlefieldResultData::FromGameEnd(message);
    PvPManager::ParsePlayerBattlefieldData(message);

    EXPECT_EQ(result.beforePlayerWiningstreak, 2);
    EXPECT_EQ(result.beforeEnemyWiningstreak, 5);
    EXPECT_EQ(PvPManager::playerBattlefieldData.point, 40);
    // The message has no total buy count, which reads as 0 and not as an error.
    EXPECT_EQ(PvPManager::playerBattlefieldData.totalBuyCount, 0);
}

TEST_F(Account, OptionsAreOnUntilAnythingButOneIsSaved) {
    // Only a saved 1 means on, so 2 turns the effects off. The music has no saved value and stays
    // on.
    Preferences::SetInt("Option_isEFX", 2);
    OptionManager::LoadOptionData();
    EXPECT_TRUE(OptionManager::optionData.isBGM);
    EXPECT_FALSE(OptionManager::optionData.isEFX);

    OptionManager::optionData.isBGM = false;
    OptionManager::SaveOptionData();
    EXPECT_EQ(Preferences::GetInt("Option_isBGM", -1), 0);
    EXPECT_EQ(Preferences::GetInt("Option_isAlarm", -1), 1);
}

// The sanitizers stop this test if the stat formula overflows.
TEST_F(Account, AnAbsurdAwakeningInAnAnswerIsOnlyANumber) {
    LogIn();
    Json knight = Character(kKnight);
    // An awakening counts as a level in the stats, so adding the level to this value in an int
    // would already overflow. The number itself is kept as received.
    knight["awakenLevel"] = INT32_MAX;
    PlayerManager::ParseCharacterData({{"characters", Json::array({knight})}}, false);
    EXPECT_EQ(PlayerManager::FindCharacter(kKnight)->awakenLevel, INT32_MAX);
}

}  // namespace
}  // namespace vorak
