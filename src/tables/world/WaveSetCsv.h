// The waves that stages are made of.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct WaveSet {
    int id{};
    bool isBoss{};
    std::string bgName;
    IntGrid mainEventValue;  // rows of monster set and weight
    std::vector<int> subEventValue;
    std::vector<int> subEventValue_Hard;
    std::vector<int> subEventValue_VeryHard;
    std::vector<int> rewardEventValue;  // empty, or an extra offer and its chance in 10000
    std::vector<int> difficultyAtk;     // by difficulty; despite its name it scales hp and defence
    std::vector<int> difficultyHp;      // by difficulty; despite its name it scales attack
    std::vector<int> turnEvent;         // empty, or the turn at which the monsters enrage

    // The stage events offered after the wave.
    const std::vector<int>& GetSubEvent(int diff) const;
};

}  // namespace csv

class WaveSetCsv : public Table<WaveSetCsv, csv::WaveSet> {
public:
    static void SetRows(std::vector<Data> rows);

    // The first wave whose monsters enrage; 0 when none do.
    static inline int firstEnrageWave = 0;
};

}  // namespace vorak
