// How a character's level, experience and awakening read, wherever it is shown.
#pragma once

#include <string>

namespace vorak {

struct CharacterData;
class Image;
class Node;
class UISlider;

// The colours of the roster's texts.
struct RosterColor {
    static constexpr const char* kGold = "FFAE00";
    static constexpr const char* kGain = "00FF1B";
    static constexpr const char* kLoss = "FF0000";
    static constexpr const char* kProfileBonus = "FFDF23";
    static constexpr const char* kPlain = "D7D7D7";
};

std::string Colored(const char* hex, const std::string& text);
std::string MaxText();
std::string LevelText(int level);

bool IsMaxLevel(const CharacterData& character);
bool IsFullyAwakened(const CharacterData& character);
// Gold at the maximum.
std::string LevelText(const CharacterData& character);
void ShowExp(const CharacterData& character, UISlider& gauge);
// `readyMark` is shown while the experience suffices for the next level.
void ShowExp(const CharacterData& character, UISlider& gauge, Node& readyMark);
// Hidden for a character that cannot be awakened.
void ShowAwakenBadge(const CharacterData& character, Image& badge);

}  // namespace vorak
