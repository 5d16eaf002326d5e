// The pages of the world map, each a group of regions.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Theme {
    int id{};
    std::vector<int> regionTypes;  // consecutive and ascending
    std::string bgName;
};

}  // namespace csv

class ThemeCsv : public Table<ThemeCsv, csv::Theme> {
public:
    static const Data& GetData(int id) { return At(id); }
    // The first theme that holds the region; theme 0, after a fatal report, when none does.
    static const Data& GetData_RegionType(int regionType);
};

}  // namespace vorak
