/*
 * Looks the box up without requiring it, so an unknown id also yields "normal".
 */
#include "tables/rewards/RewardGachaCsv.h"

namespace vorak {

std::string RewardGachaCsv::GetBoxName(int id) {
    const Data* box = Find(id);
    return box && !box->spineBoxName.empty() ? box->spineBoxName : "normal";
}

}  // namespace vorak
