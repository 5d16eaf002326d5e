/*
 * Looks a theme up by scanning each row's region list, and falls back to At(0) when no row
 * matches.
 */
#include "tables/world/ThemeCsv.h"

#include <algorithm>

#include "foundation/SubUtil.h"

namespace vorak {

const ThemeCsv::Data& ThemeCsv::GetData_RegionType(int regionType) {
    const Data* theme = FindFirst([&](const Data& row) { return std::ranges::count(row.regionTypes, regionType) > 0; });
    if (theme) return *theme;
    SubUtil::LogError("테마에서 지역을 찾지 못함");
    return At(0);
}

}  // namespace vorak
