/*
 * Keeps track of the newest battle and tells which game modes are versus modes.
 */
#include "battle/units/Battle.h"

#include "player/DungeonManager.h"

namespace vorak {

Battle& Battle::Current() {
    if (!current_) throw std::logic_error("no battle is running");
    return *current_;
}

bool Battle::IsVersusMode() {
    const GameMode mode = DungeonManager::mode;
    return mode == GameMode::Survival || mode == GameMode::Survival_AI || mode == GameMode::Battlefield;
}

Battle::Battle() {
    current_ = this;
}

Battle::~Battle() {
    // A newer battle may already have taken the place, and it must keep it.
    if (current_ == this) current_ = nullptr;
}

}  // namespace vorak
