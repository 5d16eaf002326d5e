// What the level-up and the awakening popups have in common.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace vorak {

// A button's text: the action of that key above its price in gold.
std::string GoldCostText(const std::string& actionKey, int gold);
// Gives a kit button its text and its sprite.
void DressButton(Node& button, std::string text, std::string_view sprite);
// The fanfare, and "Level Up!!" rising from `anchor`.
void AnnounceLevelUp(const Node& anchor);

}  // namespace vorak
