// What each character level costs and gives.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct CharacterLevel {
    int level{};
    int nextExpNormal{};  // each of the four is 0 before its grade's first level
    int nextExpRare{};
    int nextExpUnique{};
    int nextExpLegend{};
    int upgradeCost{};    // gold
    int upgradeGetExp{};  // account exp
};

}  // namespace csv

class CharacterLevelCsv : public Table<CharacterLevelCsv, csv::CharacterLevel> {
public:
    static void SetRows(std::vector<Data> rows);

    // 1 for an unknown grade.
    static int GetStartLevelFromGrade(int grade);
    // -2, after a fatal report, for an unknown grade.
    static int GetNextExp(int grade, int level);

    static inline int firstLevel_Normal = 0;
    static inline int firstLevel_Rare = 0;
    static inline int firstLevel_Unique = 0;
    static inline int firstLevel_Legend = 0;
    static inline int MAX_LEVEL = 0;
};

}  // namespace vorak
