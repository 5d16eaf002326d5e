// What the overlay shows at each step of the tutorial.
#pragma once

#include <optional>

#include "ui/TutorialSteps.h"

namespace vorak {

class TutorialUI;

// Draws on an overlay that has just been reset. A step that only lets time pass gives its seconds.
std::optional<float> DrawTutorialStep(TutorialUI& ui, TutorialStep step);

}  // namespace vorak
