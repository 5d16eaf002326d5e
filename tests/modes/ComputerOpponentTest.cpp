/*
 * Checks the computer opponent of PvP in two parts: the strength that ComputerOpponent::Create()
 * gives it, and the card that AIManager picks for it. The first part works through static state:
 * globals and the player's deck, level and record go in, and the opponent is read from PvPManager.
 * The second hands each decision its whole situation and a coin to toss.
 */
#include "modes/pvp/matching/ComputerOpponent.h"

#include <gtest/gtest.h>

#include "modes/pvp/battle/AIManager.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "support/tables/TestTables.h"
#include "support/ui/TestUi.h"
#include "tables/skills/PlayerSkillCsv.h"

namespace vorak {
namespace {

TEST(ComputerOpponent, GrowsWithTheStreakOnceThePlayerIsNoBeginner) {
    const TestUi ui;
    SetGlobals({{"PVP_BEGINNER_AI_MATCH_WIN", "10"},
                {"PVP_BEGINNER_AI_USER_LEVEL", "-9"},
                {"PVP_BEGINNER_AI_DECK_LEVEL", "-1"},
                {"PVP_WIN_STREAK_AI_USER_LEVEL", "0,1,2,3,4"},
                {"PVP_WIN_STREAK_AI_DECK_LEVEL", "1,2,3,4,5"}});
    PlayerManager::li_Deck = {Deck()};
    // Their average level is just above 2.
    for (int level = 3; const int id : Deck().li_Character) {
        PlayerManager::li_HaveCharacter.push_back(CharacterData::Make(id, std::exchange(level, 2)));
    }
    PlayerManager::playerData.level = 5;

    const struct {
        // The results fit an index of min(streak, wins - 10, 4) into the two streak lists, so wins
        // made as a beginner do not count. With 12 wins and a streak of 4 the index is 2: level 5
        // + 2 = 7, and squad 3 + 3 = 6, the average being rounded up to 3. With 9 wins the
        // beginner values apply: 5 - 9 is raised to 1, and the squad gets 3 - 1 = 2.
        int wins, streak, level, squadLevel;
    } cases[] = {{9, 9, 1, 2}, {10, 10, 5, 4}, {12, 4, 7, 6}, {20, 1, 6, 5}, {20, 7, 9, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins * 100 + c.streak);
        PlayerManager::playerSurvivalData = {.winningStreak = c.streak, .winCnt = c.wins};
        ComputerOpponent::Create();
        EXPECT_EQ(PvPManager::playerData.level, c.level);
        EXPECT_EQ(PvPManager::li_HaveCharacter.at(0)->level, c.squadLevel);
        EXPECT_GE(PvPManager::playerSurvivalData.trophy, 0);
    }
}

TEST(ComputerOpponent, ChoosesItsCardByTheThreat) {
    const TestUi ui;
    const auto card = [](int atk, int def) {
        return AIManager::AICard{atk, def, std::make_shared<SkillData>(PlayerSkillCsv::Last().id)};
    };
    // Each card owns its own SkillData, so blow and twin differ by pointer although their numbers
    // are equal.
    const auto jab = card(5, 0), blow = card(9, 0), twin = card(9, 0), guard = card(0, 7), trick = card(0, 0);
    const AIManager::AICard skip;

    const struct {
        const char* why;
        // The rows sit on the edges: 9 damage leaves 1 of 10 hp while 10 is fatal, and 4 action
        // points leave some to spare while 3 do not.
        AIManager::Situation situation;  // cards, damage taken, hp, action points, turn, counter
        AIManager::AICard expected;
        int coins = 0;
        bool isBeginner = false;
    } cases[] = {
        {"survives: the first of the best attacks", {{jab, guard, blow, twin}, 9, 10, 4, 1}, blow},
        {"would fall", {{blow, guard}, 10, 10, 4, 1}, guard},
        {"would fall, without a guard", {{trick, jab}, 10, 10, 4, 1}, jab},
        {"survives, without an attack", {{trick, guard}, 2, 10, 4, 1}, guard},
        {"threatened, with neither", {{trick}, 2, 10, 4, 1}, skip},
        {"threatened by a counter", {{trick, blow, guard}, 2, 10, 4, 1, true}, guard},
        {"the same without a guard", {{blow, trick}, 2, 10, 4, 1, true}, trick},
        {"safe and early", {{blow}, 1, 10, 4, 2}, skip},
        {"safe, before a counter", {{blow}, 0, 10, 4, 3, true}, skip},
        {"safe, with actions to spare", {{blow}, 0, 10, 4, 3}, skip, 1},
        {"safe, with none to spare", {{guard, blow}, 0, 10, 3, 3}, blow},
        {"a threatened beginner", {{trick, blow}, 1, 10, 4, 3}, trick, 0, true},
        {"a safe beginner", {{trick, blow}, 0, 10, 4, 3}, skip, 1, true},
    };
    for (const auto& c : cases) {
        int coins = 0;
        const auto decide = c.isBeginner ? AIManager::AI_Beginner : AIManager::AI_Normal;
        // The coin comes up true each time and counts its tosses, so an expected 0 proves that the
        // choice did not rest on chance.
        EXPECT_EQ(decide(c.situation, [&coins] { return ++coins > 0; }).card, c.expected.skillData) << c.why;
        EXPECT_EQ(coins, c.coins) << c.why;
    }
}

}  // namespace
}  // namespace vorak
