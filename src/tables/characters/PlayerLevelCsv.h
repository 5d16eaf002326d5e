// The account's levels.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct PlayerLevel {
    int level{};
    int nextExp{};  // -1 on the last level
    int stamina{};  // the cap
    int hpBonus{};
};

}  // namespace csv

class PlayerLevelCsv : public Table<PlayerLevelCsv, csv::PlayerLevel> {
public:
    static constexpr int kNoNextLevel = -1;

    static void SetRows(std::vector<Data> rows);

    // From level to nextExp.
    static tsl::ordered_map<int, int> GetLevelTable();
    static int GetTotalExp(int level, int exp);
    // Adds `getExp` and carries it over level by level. The last level holds no exp.
    static void GetExpResult(int getExp, int& level, int& exp, int& nextExp);

    static inline int MAX_LEVEL = 0;
};

}  // namespace vorak
