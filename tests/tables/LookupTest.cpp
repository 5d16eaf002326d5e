/*
 * Puts a few rows into the table stores and asks the lookups of the game about them, mostly at
 * edges and for missing rows. Depending on the table, a failed lookup gives an empty or fallback
 * value with a report, or throws. The fixture holds the reports, and a test that provokes some
 * takes them and compares their texts.
 */
#include "foundation/GameTypes.h"
#include "support/foundation/FatalReports.h"
#include "support/tables/TestTables.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

class Lookup : public testing::Test {
protected:
    FatalReports reports;
};

TEST_F(Lookup, AMissingRowIsReportedAndEmptyWhileADoubleKeyKeepsTheOldRows) {
    LoadTable<MonsterCsv>(R"(
        hp;monsterId
        float;int
        50;9
        20;3)");
    // The double key is refused before the store changes, so the rows 9 and 3 are still there
    // below.
    EXPECT_THROW(MonsterCsv::SetRows({{.monsterId = 1}, {.monsterId = 1}}), TableError);
    EXPECT_EQ(MonsterCsv::GetData(9).hp, 50);
    // The last row in file order, not the one with the highest key.
    EXPECT_EQ(MonsterCsv::Last().monsterId, 3);

    EXPECT_EQ(MonsterCsv::GetData(77).hp, 0);
    EXPECT_THAT(reports.Take(), ElementsAre("MonsterCsv 테이블에서 없는 값 참조: 77"));
    EXPECT_THROW(ThemeCsv::GetData(77), TableError);
}

TEST_F(Lookup, GlobalsOfTheWrongKindCountAsMissing) {
    // Blanks around numbers do no harm, in a list or alone. A list read as a single number gives 0
    // and counts as missing, and so does a name in the wrong case.
    SetGlobals({{"COSTS", "10, 20"}, {"RATE", "0.9"}, {"MAX", " 5"}});
    EXPECT_EQ(GlobalCsv::GetInt("MAX"), 5);
    EXPECT_EQ(GlobalCsv::GetFloat("RATE"), 0.9f);
    EXPECT_THAT(GlobalCsv::GetIntList("COSTS"), ElementsAre(10, 20));
    EXPECT_EQ(GlobalCsv::GetInt("COSTS"), 0);
    EXPECT_EQ(GlobalCsv::GetString("max"), "");
    EXPECT_THAT(reports.Take(),
                ElementsAre("GlobalCsv 테이블에서 없는 값 참조: COSTS", "GlobalCsv 테이블에서 없는 값 참조: max"));
}

TEST_F(Lookup, StagesFallBackAndOpenByFileOrderAndId) {
    LoadTable<RegionCsv>(R"(
        id;hardOpen;veryHardOpen;wave
        int;int;int;int[]
        5;12;20;[50]
        2;12;21;[20,21]
        1001;0;0;[])");
    // Region 6 has no row. The answer is 2, neither 5, the nearest id, nor 1001, the last row.
    EXPECT_EQ(RegionCsv::GetStageData(6).id, 2);
    EXPECT_TRUE(RegionCsv::CheckStageHaveWave(6, 21));
    const auto id = &RegionCsv::Data::id;
    // Both regions open at stage 12 and come sorted by id, although 5 stands first in the file.
    // The stage has to match exactly: 21 below does not bring in region 5, which opens at 20.
    EXPECT_THAT(RegionCsv::GetRegionOpen(12, Difficulty::Hard), ElementsAre(Field(id, 2), Field(id, 5)));
    EXPECT_THAT(RegionCsv::GetRegionOpen(21, Difficulty::VeryHard), ElementsAre(Field(id, 2)));
    EXPECT_THAT(RegionCsv::GetRegionOpen(12, Difficulty::Normal), ElementsAre());
    EXPECT_TRUE(RegionCsv::CheckOpenStage(20));
    EXPECT_FALSE(RegionCsv::CheckOpenStage(13));

    ThemeCsv::SetRows({{0, {1}}, {1, {2, 3}}, {2, {3}}});
    // Type 3 stands in themes 1 and 2, and the first one wins. Type 4 stands in none, which gives
    // theme 0 and a report.
    EXPECT_EQ(ThemeCsv::GetData_RegionType(3).id, 1);
    EXPECT_EQ(ThemeCsv::GetData_RegionType(4).id, 0);
    EXPECT_THAT(reports.Take(), ElementsAre("테마에서 지역을 찾지 못함"));

    WaveSetCsv::SetRows({{.id = 1}, {.id = 9, .turnEvent = {4}}, {.id = 3, .turnEvent = {2}}});
    // Found while the rows are set: the first one in file order with a turn event, so 9 and not
    // the lower id 3.
    EXPECT_EQ(WaveSetCsv::firstEnrageWave, 9);
}

TEST_F(Lookup, FirstLevelsDecideWhichOpponentsASquadMeets) {
    // Start levels are derived from the rows, and this first set puts each grade at level 1. The
    // second set must replace that: the second grade has its first value at level 3 and the third
    // at level 4. The fourth has none and gives 0, and grade 5, which has no column, gives 1.
    CharacterLevelCsv::SetRows({{1, 9, 9, 9, 9}});
    CharacterLevelCsv::SetRows({{1, 100}, {2, 110}, {3, 120, 150}, {4, 130, 160, 200}});
    for (const auto& [grade, level] : std::map<int, int>{{1, 1}, {2, 3}, {3, 4}, {4, 0}, {5, 1}}) {
        EXPECT_EQ(CharacterLevelCsv::GetStartLevelFromGrade(grade), level);
    }
    EXPECT_EQ(CharacterLevelCsv::MAX_LEVEL, 4);
    EXPECT_EQ(CharacterLevelCsv::GetNextExp(Grade::Rare, 3), 150);
    EXPECT_EQ(CharacterLevelCsv::GetNextExp(0, 3), -2);
    EXPECT_THAT(reports.Take(), ElementsAre("Wrong Grade Exception!!!"));

    CharacterCsv::SetRows({{10, Grade::Normal}, {20, Grade::Rare}});
    // A Normal character starts at level 1 and a Rare one at 3, so the squads add up to 6, 4 and
    // 7. Level 6 admits the first two. Level 0 admits none and gets the weakest, squad 2.
    AICsv::SetRows({{1, {20, 20}}, {2, {10, 20}}, {3, {20, 20, 10}}});
    std::set<int> met;
    // The pick is random, so it is repeated until both squads can be expected to have turned up.
    for (int i = 0; i < 100; ++i) met.insert(AICsv::Find_AI_FromLevel(6).id);
    EXPECT_THAT(met, ElementsAre(1, 2));
    EXPECT_EQ(AICsv::Find_AI_FromLevel(0).id, 2);
}

TEST_F(Lookup, ExpCarriesOverAndStopsAtTheLastLevel) {
    // The last level has -1 in place of a goal. From level 1 with 50, a gain of 249 makes 299; 100
    // go to the level and 199 remain. A gain of 250 also fills the 200 of level 2, and what is
    // left over at level 3 is dropped.
    PlayerLevelCsv::SetRows({{1, 100}, {2, 200}, {3, -1}});
    using State = std::array<int, 3>;
    const struct {
        State before;
        int gain;
        State after;
    } cases[] = {
        {{1, 50, 100}, 49, {1, 99, 100}}, {{1, 50, 100}, 249, {2, 199, 200}}, {{1, 50, 100}, 250, {3, 0, -1}},
        {{1, 50, 100}, 900, {3, 0, -1}},  {{3, 0, -1}, 10, {3, 0, -1}},
    };
    // Copies each case, since GetExpResult writes the level, the experience and the goal back into
    // its arguments.
    for (auto [state, gain, after] : cases) {
        PlayerLevelCsv::GetExpResult(gain, state[0], state[1], state[2]);
        EXPECT_EQ(state, after) << gain;
    }
    // 100 and 200 for the two levels passed, plus the 50 in hand.
    EXPECT_EQ(PlayerLevelCsv::GetTotalExp(3, 50), 350);
}

TEST_F(Lookup, AwakeningCostsComeByGradeWithGoldFirst) {
    // Each pair holds the Normal and the Rare amount, with gold as the last pair. Rare takes the
    // second numbers, and a rune that costs 0 is still listed.
    AwakeningLevelCsv::SetRows({{0, {0, 1}, {0, 2}, {0, 0}, {0, 4}, {0, 5}, {100, 200}}});
    EXPECT_THAT(AwakeningLevelCsv::GetNeedGoods(Grade::Rare, 0),
                ElementsAre(Pair(Goods::Gold, 200), Pair(Goods::RuneFire, 1), Pair(Goods::RuneWater, 2),
                            Pair(Goods::RuneForest, 0), Pair(Goods::RuneLight, 4), Pair(Goods::RuneDark, 5)));
    EXPECT_THROW(AwakeningLevelCsv::GetNeedGoods(0, 0), std::out_of_range);
}

TEST_F(Lookup, RangesTakeTheirEdgesAndOpenEnds) {
    // An upper end of -1 is open. The edges differ by table: 100 is already rank 2 and step 2 but
    // still bracket 1, and 200 is rank 3 and bracket 3 but still step 2.
    PvPRankCsv::SetRows({{1, 0, 100}, {2, 100, 200}, {3, 200, -1}});
    EventRubyChargeCsv::SetRows({{1, 0, 100}, {2, 100, 200}, {3, 200, -1}});
    TowerRewardCsv::SetRows({{1, 0, 100}, {2, 100, 199}, {3, 200, -1}});
    const struct {
        int value, rank, step, bracket;
    } cases[] = {{99, 1, 1, 1}, {100, 2, 2, 1}, {199, 2, 2, 2}, {200, 3, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(PvPRankCsv::GetCurrentRankData(c.value).id, c.rank) << c.value;
        EXPECT_EQ(EventRubyChargeCsv::GetCurrentData(c.value).id, c.step) << c.value;
        EXPECT_EQ(TowerRewardCsv::GetCurrentRewardData(c.value).id, c.bracket) << c.value;
    }
    EXPECT_THROW(HallRewardCsv::GetCurrentRewardData(1), TableError) << "the hall has rows of its own";
}

TEST_F(Lookup, RewardPiecesScaleWithTheRank) {
    // 100 trophies are past the first rank, so the weight is 3, and 0.5 times 3 is 1.5, which
    // moves 10 and 20 to 12 and 22. At 99 the first rank adds nothing. A weighted piece without a
    // trophy count gives an empty piece and a report.
    PvPRankCsv::SetRows({{.id = 1, .maxTrophy = 100}, {.id = 2, .maxTrophy = -1, .rewardWeight = 3}});
    RewardPieceCsv::SetRows({{.id = 1, .min = 10, .max = 20, .weightValue = 0.5f}, {.id = 2, .min = 10, .max = 20}});
    const auto amounts = [](int id, std::optional<int> trophy) {
        const auto piece = RewardPieceCsv::GetData(id, trophy);
        return std::pair(piece.min, piece.max);
    };
    EXPECT_EQ(amounts(1, 100), std::pair(12, 22));
    EXPECT_EQ(amounts(1, 99), std::pair(10, 20));
    EXPECT_EQ(amounts(2, std::nullopt), std::pair(10, 20));
    EXPECT_EQ(amounts(1, std::nullopt), std::pair(0, 0));
    EXPECT_THAT(reports.Take(), ElementsAre("RewardPieceCsv 테이블에서 없는 값 참조: 1"));
}

TEST_F(Lookup, ProhibitedWordsMatchAnywhereButOnlyInTheirCase) {
    ProhibitedWordCsv::SetRows({{1, "admin"}, {2, "운영자"}});
    EXPECT_TRUE(ProhibitedWordCsv::FindWord("나는운영자다"));
    EXPECT_FALSE(ProhibitedWordCsv::FindWord("Admin"));
}

}  // namespace
}  // namespace vorak
