/*
 * Checks the texts that SkillManager builds for cards, conditions, monster intentions and awaken
 * skills. The fixture loads the battle tables and then replaces colours and texts with short ones,
 * so that an expected string shows where each tag's value ended up and in which colour. One test
 * starts a battle inside the fixture, because numbers then depend on the units. The last test
 * leaves the fixture aside and runs the built-in tables in two languages, looking for tags and
 * keys that were not replaced.
 */
#include <regex>

#include "battle/units/SkillManager.h"
#include "player/DungeonManager.h"
#include "support/battle/BattleTables.h"
#include "support/battle/TestBattle.h"
#include "support/tables/TestTables.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

using enum ConditionId;

// "<color=#R>7</color>" becomes "R[7]".
std::string Brief(const std::string& text) {
    return std::regex_replace(std::regex_replace(text, std::regex("<color=#(\\w+)>"), "$1["), std::regex("</color>"),
                              "]");
}

// No battle is running, as in the lobby.
class Descriptions : public testing::Test {
protected:
    Descriptions() {
        // The tables have to be loaded first, as the rows and texts below are laid over them.
        LoadBattleTables();
        SetGlobals({{"COLOR_V", "V"},
                    {"COLOR_C", "C"},
                    {"COLOR_R", "R"},
                    {"COLOR_CONDI", "K"},
                    {"COLOR_STAGE", "S"},
                    {"COLOR_NAME", "N"}});
        SetTexts({{"SKILL_PIECE_DESC_100011", "#C hits\nof #V% (#R)"},
                  {"SKILL_PIECE_DESC_100521", "#R #ADD_CONDI"},
                  {"SKILL_PIECE_DESC_100300", "add #C #SKILL"},
                  {"SKILL_PIECE_DESC_100551", "burst #CONDI"},
                  {"SKILL_TARGET_ALL", "#C #CONDI to all"},
                  {"SKILL_NAME_4", "Jab"},
                  {"SKILL_CONDITION_NAME_0", "Wound"},
                  {"SKILL_CONDITION_DESC_0", "+#V% for #C"},
                  {"SKILL_CONDITION_NAME_10", "Thorns"},
                  {"SKILL_CONDITION_DESC_10", "answers #V (#R)"},
                  {"SKILL_CONDITION_NAME_29", "Scar"},
                  {"SKILL_CONDITION_DESC_29", "leaves #CONDI"},
                  {"SKILL_CONDITION_NAME_63", "Poison"},
                  {"SKILL_SUB_VALUE_NAME_1", "Once"},
                  {"SKILL_SUB_VALUE_DESC_1", "exiled"},
                  {"SKILL_SUB_VALUE_NAME_5", "Haste"},
                  {"SKILL_SUB_VALUE_DESC_5", "free"},
                  {"INTENTION_DESC_11", "deals #R"},
                  {"AWAKEN_SKILL_3", "Fury"},
                  {"AWAKENING_NEED", "locked"},
                  {"AWAKEN_SKILL_USETYPE_1", "{0}% after {1}"},
                  {"AWAKEN_SKILL_USETYPE_3", "{0}% below {1}"},
                  {"SKILL_TIME_VALUE_LIMIT", "{0} waves"},
                  {"SKILL_TIME_VALUE_LIMIT_TOWER", "{0} floors"}});
        // With this result type #R becomes a share of the attack: 50% of 40 is 20. Piece 100521
        // names its condition through showCondition instead.
        SkillPieceCsv::data[100011].resultType = ResultType::Atk;
        SkillPieceCsv::data[100521].showCondition = static_cast<int>(Poison);
    }

    FatalReports fatal;
    const SkillApplyValue stats{Status{.hp = 100, .atk = 40, .def = 20}};
};

TEST_F(Descriptions, ACardHasALineToAPieceAndListsItsConditionsOnce) {
    // Each piece is an id and two values. In an id such as 200002, the last digit picks the target
    // text and the digits before it the condition, here 0 for Wound. For piece 100551 the
    // condition is the last value, 63.
    const IntGrid card{{100011, 50, 3}, {200002, 2, 0}, {200002, 0, 0}, {200004, 1, 0},
                       {100521, 6, 0},  {100300, 4, 2}, {100551, 1, 63}};
    std::vector<ConditionData> conditions;
    // Line breaks inside a piece's text are dropped, so that one piece stays on one line. A count
    // of 0 leaves out the number, and 200004, which has no text for its target, gives an empty
    // line.
    EXPECT_EQ(Brief(SkillManager::GetSkillDesc(card, stats, conditions, true)),
              "C[3] hitsof V[50]% (R[20])\nC[2] K[Wound] to all\n K[Wound] to all\n\nR[6] K[Poison]\nadd C[2] "
              "S[Jab]\nburst K[Poison]");
    ASSERT_EQ(conditions.size(), 2u);
    // The first mention of a condition sets its count. Later pieces with Wound or Poison neither
    // add an entry nor change the 2 and the 6.
    EXPECT_EQ(std::pair(conditions[0].id, conditions[0].count), std::pair(Wound, 2));
    EXPECT_EQ(std::pair(conditions[1].id, conditions[1].count), std::pair(Poison, 6));

    std::string names;
    std::string explanations;
    // The names and their explanations come back in two separate strings; the second starts with a
    // line break so that it can follow the first.
    SkillManager::GetSubValueName({1, 5}, names, explanations);
    EXPECT_EQ(Brief(names + explanations), "N[Once],N[Haste]\nN[Once] : exiled\nN[Haste] : free\n");
}

TEST_F(Descriptions, AConditionExplainsItsNumberOrItsPiece) {
    const std::string wound = "<sprite name=icon_condition_0> N[Wound] : +V[50]% for C[2]";
    EXPECT_EQ(Brief(SkillManager::GetConditionDesc({Wound, 2}, stats)), wound);
    EXPECT_EQ(Brief(SkillManager::GetConditionDesc({Scar, 0}, stats)),
              "<sprite name=icon_condition_29> D7D7D7[Scar] : leaves K[Wound]");
    // The sub description explains the condition that Scar's own text mentions, in the same words
    // as above but wrapped in the given font size. CounterAttack mentions none, so its result is
    // empty.
    EXPECT_EQ(Brief(SkillManager::GetSubConditionDesc({Scar, 0}, stats, 18)), "\n<size=18>( " + wound + " )</size>");
    EXPECT_EQ(SkillManager::GetSubConditionDesc({CounterAttack, 1}, stats, 18), "");

    ConditionCsv::data[10].resultType = ResultType::Atk;
    // A difficulty of 1 adds a full 100% to the monster's attack: 100 becomes 200, and 7% of that
    // is the 14 expected below.
    WaveSetCsv::data[10000] = {.difficultyAtk = {1}, .difficultyHp = {2}};
    // Only pieces that give a condition lead to a line, so 100150 is passed over. The skill is
    // used twice below, yet each condition is explained once and Wound keeps its count of 2.
    MonsterSkillCsv::data[5] = {.skill_value = {{200000, 2, 0}, {100150, 9, 0}, {200100, 1, 0}}};
    EXPECT_EQ(Brief(SkillManager::GetMonsterStartConditionDesc({.atk = 100, .startSkillCondition = {5, 5}})),
              wound + "\n<sprite name=icon_condition_10> N[Thorns] : answers V[7] (R[14])");
}

TEST_F(Descriptions, InBattleTheNumbersAllowForTheTargetsWound) {
    TestBattle battle{{.player = {.conditions = {{Wound}}}}};
    // Wound adds half, so 10 becomes 15. Several hits are shown as 15 x 3 and not as their sum.
    // For CounterAttack, 7 grows to 10.5 and is shown as 10.
    EXPECT_EQ(Brief(SkillManager::GetIntentionDesc({100001, 10, 1}, battle.Monster())), "deals R[15]");
    EXPECT_EQ(Brief(SkillManager::GetIntentionDesc({100011, 10, 3}, battle.Monster())), "deals R[15 x 3]");
    EXPECT_TRUE(Brief(SkillManager::GetConditionDesc({CounterAttack, 1}, SkillApplyValue(battle.Monster())))
                    .ends_with("V[7] (R[10])"));
}

TEST_F(Descriptions, AnAwakenSkillShowsWhatTheNextLevelChanges) {
    AwakeningCsv::data[8] = {.activeChance = {0, 5, 5},
                             .useType = 3,
                             .useTypeValue = 30,
                             .skill_value = {{200002, 1, 0}, {200002, 1, 0}, {200002, 2, 0}}};
    // The lists in the awakening data are read by level: level 1 has a chance of 20 and a strength
    // of 50%, level 2 has 30 and 100%. Attack grows with the level as well, so that the comparison
    // has to allow for both changes.
    const auto atLevel = [](int level) {
        CharacterData character{.awakenLevel = level, .tableData = {.awakeningId = 3}, .atk = 10 * level};
        character.tableData_Awaken = {
            3, {5, 10, -1}, {0, 20, 30}, 1, 4, {{100011, 0, 2}, {100011, 50, 2}, {100011, 100, 2}}, 8};
        return character;
    };
    const CharacterData now = atLevel(1);
    const CharacterData next = atLevel(2);
    const auto describe = [&](bool isLeader, const CharacterData& data, const CharacterData* nextData) {
        return Brief(SkillManager::GetAwakenSkillDesc(isLeader, data, stats, nextData));
    };
    EXPECT_EQ(describe(false, now, nullptr), "FFFFFF[20]% after FFFFFF[Jab]\nC[2] hitsof V[50]% (R[20])");
    // The new result is not simply twice the old one. The next level also brings 10 more attack,
    // so it is 100% of 50, while the present one is 50% of 40.
    EXPECT_EQ(describe(false, now, &next),
              "FFFFFF[20 → ]00FF1B[30]% after FFFFFF[Jab]\n"
              "C[2] hitsof V[FFFFFF[50 → ]00FF1B[100]]% (R[FFFFFF[20 → ]00FF1B[50]])");
    // A leader gets the skill of awakening row 8 instead. Its chance is 5 at both levels, and a
    // value that stays the same is shown without an arrow.
    EXPECT_EQ(describe(true, now, &next), "FFFFFF[5]% below FFFFFF[30]\nC[FFFFFF[1 → ]00FF1B[2]] K[Wound] to all");
    EXPECT_EQ(describe(false, next, &now), describe(false, next, nullptr)) << "the last level has no next";

    // Level 0 counts as locked. The level is added only when it is asked for, and the last one is
    // marked as the maximum.
    EXPECT_EQ(Brief(SkillManager::GetAwakenSkillName(atLevel(0), true)), "Fury FF0000[ ( locked )]");
    EXPECT_EQ(SkillManager::GetAwakenSkillName(now, false), "Fury");
    EXPECT_EQ(SkillManager::GetAwakenSkillName(now, true), "Fury Lv.1");
    EXPECT_EQ(Brief(SkillManager::GetAwakenSkillName(next, true)), "Fury FFAE00[Lv.2 MAX]");
}

TEST_F(Descriptions, AStageSkillsDurationDependsOnTheMode) {
    EXPECT_EQ(SkillManager::GetSkillDurationDesc(2), "2 waves");
    // A text that is not in the table comes back as its key, so the expected keys show which text
    // was asked for.
    EXPECT_EQ(SkillManager::GetSkillDurationDesc(-1), "SKILL_TIME_VALUE_UNLIMIT");
    DungeonManager::mode = GameMode::Tower;
    EXPECT_EQ(SkillManager::GetSkillDurationDesc(2), "2 floors");
    EXPECT_EQ(SkillManager::GetSkillDurationDesc(-1), "SKILL_TIME_VALUE_UNLIMIT_TOWER");
    // A duration of 0 uses the same key in Tower mode, without the suffix that the other two cases
    // get.
    EXPECT_EQ(SkillManager::GetSkillDurationDesc(0), "SKILL_TIME_VALUE_USED");
}

TEST(GameTexts, LeaveNoTagAndNoKeyInAnyDescription) {
    FatalReports fatal;
    LoadBuiltInTables();
    const SkillApplyValue stats{Status{.hp = 100, .atk = 40, .def = 20}};
    // The first part finds a tag that was never filled in. It leaves out a # after an equals sign,
    // because colour codes are written that way. The second part covers a tag at the very start,
    // where no character comes before it, and the third a key returned in place of a missing text.
    const std::regex leftOver("[^=]#[A-Z]|^#|SKILL_");
    for (const int language : {SystemLanguage::English, SystemLanguage::Korean}) {
        // Texts are looked up when a description is built, so the language has to be set before
        // the lists are filled.
        LanguageCsv::currentLanguage = language;
        std::vector<std::string> texts;
        std::vector<ConditionData> mentioned;
        for (const auto& [id, card] : PlayerSkillCsv::data)
            texts.push_back(SkillManager::GetSkillDesc(card.value, stats, mentioned, true));
        for (const auto& [id, skill] : StageSkillCsv::data)
            texts.push_back(SkillManager::GetSkillDesc(skill.skill_value, stats, mentioned, true));
        for (const auto& [id, monster] : MonsterCsv::data)
            texts.push_back(SkillManager::GetMonsterStartConditionDesc(monster));
        for (int id = 0; id < kConditionCount; ++id) {
            const ConditionData condition(static_cast<ConditionId>(id), 1);
            texts.push_back(SkillManager::GetConditionDesc(condition, stats) +
                            SkillManager::GetSubConditionDesc(condition, stats, 18));
        }
        for (const auto& [id, row] : CharacterCsv::data) {
            // The range includes level 0, the locked state, and the highest level. Characters
            // whose awakeningId is 0 have no awaken skill to describe.
            for (int level = 0; level <= CharacterData::Make(id)->GetMaxAwakenLevel() && row.awakeningId != 0;
                 ++level) {
                const CharacterPtr character = CharacterData::Make(id, CharacterData::kStartLevel, level);
                texts.push_back(SkillManager::GetAwakenSkillDesc(false, *character, stats));
                if (character->HaveLeaderSkill())
                    texts.push_back(SkillManager::GetAwakenSkillDesc(true, *character, stats));
            }
        }
        for (const std::string& text : texts) EXPECT_FALSE(std::regex_search(text, leftOver)) << text;
    }
}

}  // namespace
}  // namespace vorak
