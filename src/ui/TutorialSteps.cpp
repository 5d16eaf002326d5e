#include "ui/TutorialSteps.h"

#include <algorithm>

namespace vorak {

bool TutorialSteps::Next(TutorialStep checkStep) {
    if (!IsAt(checkStep)) return false;
    step = static_cast<TutorialStep>(static_cast<int>(checkStep) + 1);
    entered.Emit(step);
    return true;
}

bool TutorialSteps::Next(std::initializer_list<TutorialStep> checkSteps) {
    return std::ranges::any_of(checkSteps, [](TutorialStep checkStep) { return Next(checkStep); });
}

}  // namespace vorak
