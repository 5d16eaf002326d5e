/*
 * Fills the table stores with small rows made by hand and runs the integrity check over them. A
 * reference to a missing row becomes a fatal report and the check goes on, while a list that
 * cannot be checked throws and ends it. The stores are shared, so a test that runs the check
 * several times has to empty what it filled in between.
 */
#include "support/foundation/FatalReports.h"
#include "support/tables/TestTables.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

// Every reference names a row that is not there, and the numbers rise in the order in which they must be reported.
TEST(Integrity, ReportsEveryBrokenReferenceInOrder) {
    FatalReports reports;
    // 900 is the id of a row that exists, so references to it hold. 1 to 36 name missing rows. 0
    // stands for no reference, and 99 sits in places that must not be taken for one; a report
    // about it would upset the count.
    CharacterCsv::SetRows({{.id = 900, .statId = 1, .skillId = {2, 900, 3}}});
    MonsterCsv::SetRows({{.monsterId = 900, .patternId = 4, .startSkillCondition = {5}}});
    MonsterPatternCsv::SetRows({{.patternId = 900, .pattern = {{6, 99}, {900, 99}}}});
    MonsterSetCsv::SetRows({{900, {900, 7}}});
    RegionCsv::SetRows({{.id = 900, .regionType = 8, .wave = {9}}});
    RewardGachaCsv::SetRows({{900, {{10}}}});
    SeasonPassCsv::SetRows({{1, {{11, 12, 99}, {13, 0, 99}}}});
    // Only the end of a message is compared, so 100014 serves as number 14.
    ConditionCsv::SetRows({{1, {99999}}, {2, {100014, 99}}});
    MonsterSkillCsv::SetRows({{.id = 900, .skill_value = {{15}}}});
    PlayerSkillCsv::SetRows({{.id = 900, .value = {{16}}}});
    StageSkillCsv::SetRows({{.id = 900, .skill_value = {{17}}}});
    StageSkillSetCsv::SetRows({{.skillSet = {{18}, {900}}}});
    WaveSetCsv::SetRows({{.id = 900, .mainEventValue = {{19}, {900}}}});
    PvPRankCsv::SetRows({{.gachaId = 20}});
    AICsv::data[1].characters = {21};
    RegionRewardCsv::SetRows({{900, {0, 22, 900}}});
    EventRubyConsumeCsv::SetRows({{.gachaId = 23}});
    EventRubyChargeCsv::SetRows({{.gachaId = 24}});
    EventLevelUpCsv::SetRows({{1, 25, 26}});
    EventAttendanceCsv::SetRows({{1, 27}, {2, 0}});
    TowerRewardCsv::SetRows({{.gachaId = 28}});
    QuestCsv::SetRows({{.gachaId = 29}});
    CaveCsv::SetRows({{1, {30}, 31, 32}});
    HallRewardCsv::SetRows({{.gachaId = 33}});
    HallMissionRewardCsv::SetRows({{.gachaId = 34}});
    AwakeningCsv::SetRows({{.skill_value = {{35}}}});
    RuneQuestCsv::SetRows({{.gachaId = 36}});

    CsvManager::CheckCSVIntegrity();
    const auto messages = reports.Take();
    // Stops the test on a wrong count, because the loop below indexes 36 messages.
    ASSERT_EQ(messages.size(), 36u);
    for (int i = 0; i < 36; ++i) EXPECT_THAT(messages[i], testing::EndsWith(std::to_string(i + 1)));
    EXPECT_EQ(messages[0], "테이블 에러 -> CharacterCsv - weightValueId : 1");
    EXPECT_EQ(messages[19], "테이블 에러 -> PvPRankCsv - reward : 20");
}

TEST(Integrity, StopsAtARowThatCannotBeChecked) {
    // The condition has no values at all, so there is nothing to look up and the check throws.
    ConditionCsv::SetRows({{.id = 1}});
    EXPECT_THROW(CsvManager::CheckCSVIntegrity(), TableError);
    // The entry has one number where the test above gives three. The bad condition is still in
    // place, yet another exception comes out, because season passes are checked before conditions.
    SeasonPassCsv::SetRows({{1, {{0}}}});
    EXPECT_THROW(CsvManager::CheckCSVIntegrity(), std::out_of_range);
}

// A list cell left empty reads as an empty list, but unlike "[]" it cannot be checked and ends the check at its row.
TEST(Integrity, StopsAtAListCellLeftEmpty) {
    FatalReports reports;
    // These rows make the references 1 and 2 valid, so that the list cell alone decides the
    // outcome.
    CharacterStatCsv::SetRows({{.id = 1}});
    PlayerSkillCsv::SetRows({{.id = 2}});
    for (const char* cell : {"[2]", "[]"}) {
        LoadTable<CharacterCsv>(fmt::format("id;statId;skillId\nint;int;int[]\n1;1;{}", cell));
        EXPECT_NO_THROW(CsvManager::CheckCSVIntegrity()) << cell;
    }
    LoadTable<CharacterCsv>("id;statId;skillId\nint;int;int[]\n1;1;");
    EXPECT_THAT(CharacterCsv::At(1).skillId, testing::IsEmpty());
    EXPECT_THROW(CsvManager::CheckCSVIntegrity(), TableError);
    // Left in place, this row would throw in each case below and hide whether the case itself
    // does.
    CharacterCsv::SetRows({});

    // Every other list column that names rows.
    const std::function<void()> cases[] = {
        [] { MonsterCsv::SetRows({{.monsterId = 1, .startSkillCondition = IntList::Absent()}}); },
        [] { MonsterSetCsv::SetRows({{1, IntList::Absent()}}); },
        [] { RegionCsv::SetRows({{.id = 1, .wave = IntList::Absent()}}); },
        [] { AICsv::data[1].characters = IntList::Absent(); },
        [] { RegionRewardCsv::SetRows({{1, IntList::Absent()}}); },
        [] { CaveCsv::SetRows({{1, IntList::Absent()}}); },
    };
    for (const auto& setAbsentList : cases) {
        setAbsentList();
        EXPECT_THROW(CsvManager::CheckCSVIntegrity(), TableError);
        // Clearing the tables after each case keeps its absent list from throwing on behalf of the
        // next one.
        MonsterCsv::SetRows({});
        MonsterSetCsv::SetRows({});
        RegionCsv::SetRows({});
        AICsv::data.clear();
        RegionRewardCsv::SetRows({});
        CaveCsv::SetRows({});
    }
    // The check can report broken references before it throws, and reports that are not taken fail
    // the test.
    reports.Take();
}

}  // namespace
}  // namespace vorak
