/*
 * Reads one awakening step's price for one grade from the row's parallel lists.
 */
#include "tables/characters/AwakeningLevelCsv.h"

#include "foundation/GameTypes.h"

namespace vorak {

tsl::ordered_map<int, int> AwakeningLevelCsv::GetNeedGoods(int grade, int awakenLevel) {
    const Data& row = At(awakenLevel);
    // Grade::Normal reads entry 0; a grade outside the lists makes at() throw, so no partial price
    // comes back.
    const int index = grade - Grade::Normal;
    return {
        {Goods::Gold, row.needGold.at(index)},
        {Goods::RuneFire, row.needRune_fire.at(index)},
        {Goods::RuneWater, row.needRune_water.at(index)},
        {Goods::RuneForest, row.needRune_forest.at(index)},
        {Goods::RuneLight, row.needRune_light.at(index)},
        {Goods::RuneDark, row.needRune_dark.at(index)},
    };
}

}  // namespace vorak
