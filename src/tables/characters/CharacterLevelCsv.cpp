/*
 * Derives each grade's first level and the top level when the rows load, then answers lookups by
 * grade. Loading and both lookups walk the same small list, which ties a grade to its exp column
 * and its first-level static. Until a load those statics are 0.
 */
#include "tables/characters/CharacterLevelCsv.h"

#include "foundation/GameTypes.h"
#include "foundation/SubUtil.h"

namespace vorak {
namespace {

struct GradeColumn {
    int grade;
    int csv::CharacterLevel::* nextExp;
    int* firstLevel;
};

constexpr GradeColumn kGrades[] = {
    {Grade::Normal, &csv::CharacterLevel::nextExpNormal, &CharacterLevelCsv::firstLevel_Normal},
    {Grade::Rare, &csv::CharacterLevel::nextExpRare, &CharacterLevelCsv::firstLevel_Rare},
    {Grade::Unique, &csv::CharacterLevel::nextExpUnique, &CharacterLevelCsv::firstLevel_Unique},
    {Grade::Legend, &csv::CharacterLevel::nextExpLegend, &CharacterLevelCsv::firstLevel_Legend},
};

constexpr int kWrongGrade = -2;

}  // namespace

void CharacterLevelCsv::SetRows(std::vector<Data> rows) {
    Table::SetRows(std::move(rows));
    for (const GradeColumn& column : kGrades) {
        // With 0, 0 and 50 on levels 1 to 3, the grade starts at 3.
        const Data* first = FindFirst([&](const Data& row) { return row.*column.nextExp != 0; });
        *column.firstLevel = first ? first->level : 0;
    }
    // This is the last row in file order, so the file must list the levels ascending.
    MAX_LEVEL = Last().level;
}

int CharacterLevelCsv::GetStartLevelFromGrade(int grade) {
    for (const GradeColumn& column : kGrades) {
        if (column.grade == grade) return *column.firstLevel;
    }
    return 1;
}

int CharacterLevelCsv::GetNextExp(int grade, int level) {
    for (const GradeColumn& column : kGrades) {
        if (column.grade == grade) return At(level).*column.nextExp;
    }
    SubUtil::LogError("Wrong Grade Exception!!!");
    return kWrongGrade;
}

}  // namespace vorak
