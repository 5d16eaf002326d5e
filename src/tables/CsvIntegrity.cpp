// CsvManager's check that every reference from one table to another names a row.
#include <span>

#include "foundation/SubUtil.h"
#include "tables/Tables.h"

namespace vorak {
namespace {

// A condition whose first parameter is at least this triggers the piece of that id.
constexpr int kFirstPieceId = 100000;

// `column` is the table and column as the message spells them, which is not always as they are named.
template <class Target>
void Check(int id, std::string_view column) {
    // A broken reference is reported and the check carries on, unlike an absent list, which
    // throws. Id 7 missing from the pattern table gives a message ending in "MonsterCsv -
    // PatternID : 7".
    if (!Target::Exist(id)) SubUtil::LogError(fmt::format("테이블 에러 -> {} : {}", column, id));
}

// The base for lists: each id is looked up on its own, so one list can give several reports, and
// an empty one gives none.
template <class Target>
void Check(std::span<const int> ids, std::string_view column) {
    for (const int id : ids) Check<Target>(id, column);
}

// A list cell left empty names nothing that could be checked, and ends the check; "[]" passes.
void RequireList(const IntList& ids, std::string_view column, int key) {
    if (ids.IsAbsent()) throw TableError(fmt::format("{} of row {} holds no list", column, key));
}

// The row's key is needed only for the message about an absent list; a missing id is reported
// without it.
template <class Target>
void Check(const IntList& ids, std::string_view column, int key) {
    RequireList(ids, column, key);
    Check<Target>(std::span<const int>(ids), column);
}

template <class Target>
void Check(const IntGrid& grid, std::string_view column) {
    // Only the first cell of a grid row is an id; the others are not looked up. A grid of [101, 2]
    // and [102, 5] checks 101 and 102.
    for (int row = 0; row < grid.Rows(); ++row) Check<Target>(grid.At(row, 0), column);
}

void CheckBox(int gachaId, std::string_view column) {
    // Zero stands for no box, so it passes without a lookup.
    if (gachaId != 0) Check<RewardGachaCsv>(gachaId, column);
}

// Runs one column of a whole table against Target. The field's type picks the overload, and only
// an IntList passes the row's key along.
template <class Source, class Target, class Field>
void CheckColumn(Field Source::Data::* field, std::string_view column) {
    for (const auto& [key, row] : Source::data) {
        if constexpr (std::is_same_v<Field, IntList>) {
            Check<Target>(row.*field, column, key);
        } else {
            Check<Target>(row.*field, column);
        }
    }
}

// For tables whose box column is the field gachaId. `column` changes only the label: PvPRankCsv is
// reported as "reward", but the value still comes from gachaId.
template <class Source>
void CheckBoxes(std::string_view column = "gachaId") {
    const std::string label = fmt::format("{} - {}", Source::Name(), column);
    for (const auto& [key, row] : Source::data) CheckBox(row.gachaId, label);
}

}  // namespace

// The player sees only the first broken reference, so the order of the passes shows.
void CsvManager::CheckCSVIntegrity() {
    for (const auto& [id, row] : CharacterCsv::data) {
        Check<CharacterStatCsv>(row.statId, "CharacterCsv - weightValueId");
        Check<PlayerSkillCsv>(row.skillId, "CharacterCsv - skillPlayerId", id);
    }
    for (const auto& [id, row] : MonsterCsv::data) {
        Check<MonsterPatternCsv>(row.patternId, "MonsterCsv - PatternID");
        Check<MonsterSkillCsv>(row.startSkillCondition, "MonsterCsv - startSkillCondition", id);
    }
    CheckColumn<MonsterPatternCsv, MonsterSkillCsv>(&csv::MonsterPattern::pattern, "MonsterPatternCsv - pattern");
    CheckColumn<MonsterSetCsv, MonsterCsv>(&csv::MonsterSet::monsterSet, "MonsterSetScv - monsterSet");
    for (const auto& [id, row] : RegionCsv::data) {
        // The region's type, not its own id, is the key into the reward table, so regions of one
        // type share a reward row.
        Check<RegionRewardCsv>(row.regionType, "RegionCsv - RegionRewardCSV에 값이 없음");
        Check<WaveSetCsv>(row.wave, "RegionCsv - wave", id);
    }
    CheckColumn<RewardGachaCsv, RewardPieceCsv>(&csv::RewardGacha::gachaValue,
                                                "RewardGachaCsv - gachaValue 0번(ID) index");
    for (const auto& [id, row] : SeasonPassCsv::data) {
        // Each step of the pass carries a premium and a normal box, and either may be 0.
        for (int step = 0; step < row.rewardInfo.Rows(); ++step) {
            CheckBox(row.rewardInfo.At(step, SeasonPassCsv::kPremiumBox), "SeasonPassCsv - rewardInfo 0번 index");
            CheckBox(row.rewardInfo.At(step, SeasonPassCsv::kNormalBox), "SeasonPassCsv - rewardInfo 1번 index");
        }
    }
    for (const auto& [id, row] : ConditionCsv::data) {
        // This test must come before front(), which is undefined on an empty list.
        if (row.value.empty()) throw TableError(fmt::format("ConditionCsv has no value for condition {}", id));
        // A first value of 99999 is an ordinary parameter and is not looked up; 100000 is taken as
        // a piece id and must exist.
        if (row.value.front() >= kFirstPieceId) Check<SkillPieceCsv>(row.value.front(), "ConditionCsv - value");
    }
    CheckColumn<MonsterSkillCsv, SkillPieceCsv>(&csv::MonsterSkill::skill_value, "MonsterSkillCsv - skill_value");
    CheckColumn<PlayerSkillCsv, SkillPieceCsv>(&csv::PlayerSkill::value, "PlayerSkillCsv - value");
    CheckColumn<StageSkillCsv, SkillPieceCsv>(&csv::StageSkill::skill_value, "StageSkillCsv - skill_value");
    CheckColumn<StageSkillSetCsv, StageSkillCsv>(&csv::StageSkillSet::skillSet, "StageSkillSetCsv - skillSet");
    CheckColumn<WaveSetCsv, MonsterSetCsv>(&csv::WaveSet::mainEventValue, "WaveSetCsv - mainEventValue");
    CheckBoxes<PvPRankCsv>("reward");
    CheckColumn<AICsv, CharacterCsv>(&csv::AI::characters, "AICsv - character");
    for (const auto& [id, row] : RegionRewardCsv::data) {
        // The cells go through CheckBox one by one because a reward list may hold 0, which the
        // list overload of Check would report. RequireList keeps the rule that the list itself
        // must be there.
        RequireList(row.rewardId, "RegionRewardCsv - rewardId", id);
        for (const int box : row.rewardId) CheckBox(box, "RegionRewardCsv - rewardId");
    }
    CheckBoxes<EventRubyConsumeCsv>();
    CheckBoxes<EventRubyChargeCsv>();
    // Two box columns, neither of them called gachaId, so CheckBoxes does not fit.
    for (const auto& [level, row] : EventLevelUpCsv::data) {
        CheckBox(row.normalGachaId, "EventLevelUpCsv - normalGachaId");
        CheckBox(row.premiumGachaId, "EventLevelUpCsv - premiumGachaId");
    }
    CheckBoxes<EventAttendanceCsv>();
    CheckBoxes<TowerRewardCsv>();
    CheckBoxes<QuestCsv>();
    for (const auto& [id, row] : CaveCsv::data) {
        Check<CharacterCsv>(row.characters, "CaveCsv - character", id);
        Check<RegionCsv>(row.regionId, "CaveCsv - regionId");
        CheckBox(row.gachaId, "CaveCsv - gachaId");
    }
    CheckBoxes<HallRewardCsv>();
    CheckBoxes<HallMissionRewardCsv>();
    // A broken id from AwakeningCsv is reported under the name LeaderSkillCsv.
    CheckColumn<AwakeningCsv, SkillPieceCsv>(&csv::Awakening::skill_value, "LeaderSkillCsv - value");
    CheckBoxes<RuneQuestCsv>();
}

}  // namespace vorak
