// The fixture of the content tests: the game's real tables, and what a player can reach in them.
#pragma once

#include <set>
#include <vector>

#include "support/foundation/FatalReports.h"
#include "support/tables/TestTables.h"
#include "tables/Tables.h"

namespace vorak {

// Loading runs the cross-table check, and any report of it fails the test.
class ContentTest : public testing::Test {
protected:
    static constexpr int kFirstActionKind = 10000;
    static constexpr int kFirstConditionKind = 20000;
    static constexpr int kFirstPassiveKind = 30000;
    static constexpr int kPvPRegion = 1000;

    void SetUp() override { LoadBuiltInTables(); }

    template <class Csv>
    static std::vector<typename Csv::Data> Rows() {
        return Csv::FindAll([](const auto&) { return true; });
    }

    static int KindOf(int piece) { return piece / 10; }
    static bool IsConditionPiece(int piece) {
        return KindOf(piece) >= kFirstConditionKind && KindOf(piece) < kFirstPassiveKind;
    }

    static std::vector<RegionCsv::Data> Stages() {
        return RegionCsv::FindAll([](const auto& region) { return region.id < kPvPRegion; });
    }

    // Every monster that a wave can bring.
    static std::vector<MonsterCsv::Data> MonstersOf(int wave) {
        std::vector<MonsterCsv::Data> monsters;
        for (int set : WaveSetCsv::At(wave).mainEventValue.Column(0)) {
            for (int id : MonsterSetCsv::At(set).monsterSet) monsters.push_back(MonsterCsv::At(id));
        }
        return monsters;
    }

    // A monster's start skills and those of every pattern that it can come to.
    static std::vector<int> SkillsOf(const MonsterCsv::Data& monster) {
        std::vector<int> skills = monster.startSkillCondition;
        std::set<int> seen;
        for (int id = monster.patternId; seen.insert(id).second;) {
            const auto& pattern = MonsterPatternCsv::At(id);
            for (int skill : pattern.pattern.Column(0)) skills.push_back(skill);
            if (pattern.switchType != 0) id = pattern.switchId;
        }
        return skills;
    }

    static std::set<int> PiecesOf(const MonsterCsv::Data& monster) {
        std::set<int> pieces;
        for (int skill : SkillsOf(monster)) {
            for (int piece : MonsterSkillCsv::At(skill).skill_value.Column(0)) pieces.insert(piece);
        }
        return pieces;
    }

private:
    FatalReports reports_;
};

}  // namespace vorak
