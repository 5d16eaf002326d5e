/*
 * Checks the language table against the tables that need texts from it. Keys are built from a
 * prefix and a number found in a row, and an absent key is reported by its full name. Marks turns
 * a text into the set of its placeholders and tags. The translations are compared through that
 * set, and it also tells which name keys the text of a piece calls for.
 */
#include <regex>
#include <string>

#include "ContentTest.h"

namespace vorak {
namespace {

class TextContent : public ContentTest {
protected:
    static void ExpectKey(std::string_view prefix, int id) {
        const std::string key = fmt::format("{}{}", prefix, id);
        EXPECT_TRUE(LanguageCsv::ContainsKey(key)) << key;
    }

    // The placeholders, value tags and markup that a translation has to keep.
    static std::set<std::string> Marks(const std::string& text) {
        // The longer names come before [CRV] because the first alternative that fits wins: with C
        // in front, #CONDI would be cut to #C. Braces and angle brackets are taken whole, so {0}
        // and {0:N0} are different marks.
        static const std::regex mark(R"(\{\d+[^}]*\}|<[^>]+>|#(CHARACTER|ADD_CONDI|CONDI|SKILL|STAGE|SC|[CRV]))");
        // A set forgets order and number, so a translation may move or repeat a mark, but not drop
        // one or bring in another.
        std::set<std::string> marks;
        for (auto found = std::sregex_iterator(text.begin(), text.end(), mark); found != std::sregex_iterator();
             ++found) {
            marks.insert(found->str());
        }
        return marks;
    }
};

TEST_F(TextContent, EveryKeyThatATableImpliesExists) {
    for (const auto& hero : Rows<CharacterCsv>()) {
        ExpectKey("CHARACTER_", hero.id);
        ExpectKey("GRADE_", hero.grade);
        ExpectKey("CHRACTER_GRADE_", hero.grade);
    }
    for (const auto& card : Rows<PlayerSkillCsv>()) {
        ExpectKey("SKILL_NAME_", card.id);
        ExpectKey("SKILL_TYPE_", card.type);
        for (int property : card.subValue) {
            ExpectKey("SKILL_SUB_VALUE_NAME_", property);
            ExpectKey("SKILL_SUB_VALUE_DESC_", property);
        }
    }
    for (const auto& skill : Rows<StageSkillCsv>()) {
        ExpectKey("SKILL_NAME_", skill.id);
        ExpectKey("SKILL_STAGE_USETYPE_", skill.useType);
    }
    for (const auto& awakening : Rows<AwakeningCsv>()) {
        ExpectKey("AWAKEN_SKILL_", awakening.id);
        ExpectKey("AWAKEN_SKILL_USETYPE_", awakening.useType);
    }
    for (const auto& condition : Rows<ConditionCsv>()) {
        ExpectKey("SKILL_CONDITION_NAME_", condition.id);
        ExpectKey("SKILL_CONDITION_DESC_", condition.id);
    }
    for (const auto& piece : Rows<SkillPieceCsv>()) {
        if (!IsConditionPiece(piece.id)) ExpectKey("SKILL_PIECE_DESC_", piece.id);
    }
    for (const auto& monster : Rows<MonsterCsv>()) {
        for (int piece : PiecesOf(monster)) {
            // The key joins the intention type with the last digit of the piece: type 3 and piece
            // 100012 ask for INTENTION_DESC_32.
            ExpectKey("INTENTION_DESC_", SkillPieceCsv::At(piece).intentionType * 10 + piece % 10);
        }
    }
    for (const auto& region : Rows<RegionCsv>()) {
        // Ids up to kPvPRegion and from 3000 on are not asked for a key. Between them, 1999 needs
        // TOC_1999 and 2000 needs HALL_2000.
        if (region.id > kPvPRegion && region.id < 3000) ExpectKey(region.id < 2000 ? "TOC_" : "HALL_", region.id);
    }
    for (const auto& quest : Rows<QuestCsv>()) {
        ExpectKey("QUEST_MAIN_TITLE_", quest.type);
        ExpectKey("QUEST_TYPE_", quest.subType);
    }
    for (const auto& quest : Rows<RuneQuestCsv>()) ExpectKey("RUNE_QUEST_TYPE_", quest.subType);
    for (const auto& mission : Rows<MissionCsv>()) ExpectKey("MISSION_DESC_", mission.type);
    for (const auto& theme : Rows<ThemeCsv>()) ExpectKey("THEME_", theme.id);
    for (const auto& box : Rows<RewardGachaCsv>()) ExpectKey("GACHA_", box.id);
    for (int goods = 0; goods <= 12; ++goods) ExpectKey("GOODS_", goods);

    const int tips = LanguageCsv::data_length.at("language_pvptip");
    EXPECT_GE(tips, 2);
    for (int tip = 0; tip < tips; ++tip) ExpectKey("PVP_TIP_", tip);
}

TEST_F(TextContent, EveryTranslationIsThereAndKeepsTheMarks) {
    for (const auto& [key, text] : LanguageCsv::data) {
        const auto marks = Marks(text.english);
        // English stands in the list too, so that the checks for empty texts and for the colour
        // cover it as well.
        for (const std::string& translation : {text.korean, text.english, text.spanish, text.french, text.german,
                                               text.chineseSimplified, text.chineseTraditional, text.japanese}) {
            EXPECT_FALSE(translation.empty()) << key;
            EXPECT_EQ(Marks(translation), marks) << key << ": " << translation;
            EXPECT_THAT(translation, testing::Not(testing::HasSubstr("=#C"))) << key << ": the #C tag eats the colour";
        }
    }
    for (const auto& constant : Rows<GlobalCsv>()) {
        // A value such as CC0000 placed behind =# would form the same =#C that the texts must not
        // hold.
        if (constant.key.starts_with("COLOR_")) EXPECT_FALSE(constant.value.starts_with('C')) << constant.key;
    }
}

TEST_F(TextContent, NoKeyStandsInTwoFiles) {
    std::set<std::string> keys;
    for (const auto& file : LanguageCsv::data_length) {
        // Reads each file again, row by row. insert reports false for a key seen before, whether
        // in an earlier file or in this one, and the message names the later place.
        for (const auto& text : csv::RequireRows<LanguageCsv::Data>(file.first)) {
            EXPECT_TRUE(keys.insert(text.key).second) << text.key << " in " << file.first;
        }
    }
}

TEST_F(TextContent, NamesInPieceTextsCanBeFilledIn) {
    const auto check = [](const IntGrid& skill) {
        for (int row = 0; row < skill.Rows(); ++row) {
            const int piece = skill.At(row, 0);
            if (IsConditionPiece(piece)) continue;
            SCOPED_TRACE(piece);
            const auto marks = Marks(LanguageCsv::GetString(fmt::format("SKILL_PIECE_DESC_{}", piece)));
            // Each mark takes its id from another place: #SKILL from column 1, #CONDI from column
            // 2 and #ADD_CONDI from the piece's own row. A grid row of 100332, 7, 12 whose text
            // holds #CONDI needs SKILL_CONDITION_NAME_12.
            if (marks.contains("#SKILL")) ExpectKey("SKILL_NAME_", skill.At(row, 1));
            if (marks.contains("#CONDI")) ExpectKey("SKILL_CONDITION_NAME_", skill.At(row, 2));
            if (marks.contains("#ADD_CONDI"))
                ExpectKey("SKILL_CONDITION_NAME_", SkillPieceCsv::At(piece).showCondition);
        }
    };
    for (const auto& card : Rows<PlayerSkillCsv>()) check(card.value);
    for (const auto& skill : Rows<StageSkillCsv>()) check(skill.skill_value);
    for (const auto& skill : Rows<AwakeningCsv>()) check(skill.skill_value);
}

}  // namespace
}  // namespace vorak
