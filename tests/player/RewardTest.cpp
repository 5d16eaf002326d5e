/*
 * Turns reward answers and table rows into lists of RewardData and checks their order, amounts and
 * names. Tests set the table rows and texts they need, and the box rolls take their draw function
 * as an argument, which fixes their results. PieceGacha gets no such function here, so its test
 * repeats the draw and checks only what must hold whatever comes out.
 */
#include "player/RewardManager.h"
#include "support/player/StoreFixture.h"
#include "tables/characters/CharacterCsv.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Rewards = StoreFixture;

// Draws the least value, or the greatest.
int Lowest(int min, int /*max*/) {
    return min;
}
int Highest(int /*min*/, int max) {
    // The upper bound is exclusive, so a piece of 0 to 3 gold can give 3 here only if the roll
    // passes 4 as max.
    return max - 1;
}

TEST_F(Rewards, AnAnswerListsGoodsThenCharactersByGradeThenProfiles) {
    const auto cards = [](const char* idKey, int id) {
        return Json{{idKey, id}, {"cnt", 2}, {"overGold", 30}, {"overCount", 1}};
    };
    // The characters enter as mage, monk, knight and leave as monk, knight, mage: their grade
    // decides, not the order of arrival.
    const Json answer{
        {"reward",
         Reward({
             {"charProfile", Json::array({cards("profileId", 300001)})},
             {"character", {cards("characterId", kMage), cards("characterId", kMonk), cards("characterId", kKnight)}},
             {"rune_dark", 1},
             {"gold", 500},
             {"gachaIds", {8, 9}},
         })}};
    EXPECT_THAT(
        RewardManager::ParseRewardData(answer),
        ElementsAre(
            RewardData{RewardType::Goods, Goods::Gold, 500}, RewardData{RewardType::Goods, Goods::RuneDark, 1},
            RewardData{RewardType::Character, kMonk, 2, 30, 1}, RewardData{RewardType::Character, kKnight, 2, 30, 1},
            RewardData{RewardType::Character, kMage, 2, 30, 1}, RewardData{RewardType::Profile, 300001, 2, 30, 1}));
    EXPECT_EQ(RewardManager::ParseGachaIds(answer), 8);
    EXPECT_EQ(RewardManager::ParseGachaIds({{"reward", Reward()}}), -1);
    EXPECT_THAT(RewardManager::ParseRewardData(Json::object()), IsEmpty());
}

TEST_F(Rewards, ABoxIsDrawnItsCountOfTimesByItsChancesAndMergedById) {
    RewardPieceCsv::SetRows({
        {.id = 1, .type = Goods::Ruby, .min = 5, .max = 5},
        {.id = 2, .type = Goods::Gold, .min = 0, .max = 3},
        {.id = 3, .type = Goods::Token, .min = 1, .max = 1},
    });
    // The highest draw passes a chance of 10000 but fails 9999, so the token is missing from the
    // first roll, while the row with 0 still gives its gold. Two rounds of 5 rubies merge into one
    // entry of 10.
    RewardGachaCsv::SetRows({{.id = 1, .gachaValue = {{1, 10000}, {2, 0}, {3, 9999}}, .count = 2}});
    const auto goods = [](int id, int amount) { return RewardData{RewardType::Goods, id, amount}; };

    EXPECT_THAT(RollRewardBox(1, 0, Highest), ElementsAre(goods(Goods::Gold, 6), goods(Goods::Ruby, 10)));
    // Gold is drawn as 0 in both rounds here and leaves no entry.
    EXPECT_THAT(RollRewardBox(1, 0, Lowest), ElementsAre(goods(Goods::Ruby, 10), goods(Goods::Token, 2)));
}

TEST_F(Rewards, ACharacterPickSplitsItsCardsAmongDifferentCharactersOfItsGrade) {
    const struct {
        int grade, cards, wanted;
        size_t given;
    } cases[] = {
        {1, 20, 3, 3},
        {1, 3, 3, 3},
        {1, 2, 4, 2},  // fewer cards than characters
        {2, 9, 3, 1},  // fewer characters of the grade than wanted
    };
    for (const auto& c : cases) {
        for (int roll = 0; roll < 50; ++roll) {
            std::set<int> ids;
            int cards = 0;
            // Cards and wanted are each passed twice, as least and most, which fixes both totals.
            for (const RewardData& pick :
                 RewardManager::PieceGacha({1, c.grade, c.cards, c.cards, c.wanted, c.wanted})) {
                ASSERT_GE(pick.value, 1);
                ASSERT_EQ(CharacterCsv::GetData(pick.id).grade, c.grade);
                // A character picked twice would collapse in the set and leave it smaller than the
                // expected count.
                ids.insert(pick.id);
                cards += pick.value;
            }
            ASSERT_EQ(ids.size(), c.given);
            ASSERT_EQ(cards, c.cards);
        }
    }
}

TEST_F(Rewards, EachKindOfRewardHasItsName) {
    SetTexts({{"GOODS_1", "Rubies"}, {"CHARACTER_200003", "Mage"}, {"CHARACTER_PROFILE", "{0}'s profile"}});
    EXPECT_EQ(RewardManager::GetRewardName(Goods::Ruby), "Rubies");
    EXPECT_EQ(RewardManager::GetRewardName(kMage), "Mage");
    // The id lies 100000 above the mage's 200003, and the profile's name is built around the
    // character's.
    EXPECT_EQ(RewardManager::GetRewardName(300003), "Mage's profile");
    EXPECT_EQ(RewardManager::GetRewardName(12), "");
    EXPECT_EQ(RewardManager::GetRewardTextFromPiece({1, Goods::Ruby, 2, 4}), "<sprite name=icon_goods_1> 2 ~ 4");
}

}  // namespace
}  // namespace vorak
