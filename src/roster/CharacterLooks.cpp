/*
 * Turns a character's level, experience and awakening into coloured text, gauge states and badges,
 * so that different screens show them alike. The functions keep no state and read the character at
 * the moment of the call, so a screen has to call them again after a change.
 */
#include "roster/CharacterLooks.h"

#include "engine/widgets/Image.h"
#include "player/CharacterData.h"
#include "tables/characters/CharacterLevelCsv.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

std::string Colored(const char* hex, const std::string& text) {
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

std::string MaxText() {
    return Colored(RosterColor::kGold, "MAX");
}

std::string LevelText(int level) {
    return fmt::format("Lv.{}", level);
}

bool IsMaxLevel(const CharacterData& character) {
    return character.level >= CharacterLevelCsv::MAX_LEVEL;
}

bool IsFullyAwakened(const CharacterData& character) {
    // A negative level from GetAwakenNeedLevel stands for no further step.
    return character.GetAwakenNeedLevel() < 0;
}

std::string LevelText(const CharacterData& character) {
    const std::string text = LevelText(character.level);
    return IsMaxLevel(character) ? Colored(RosterColor::kGold, text) : text;
}

void ShowExp(const CharacterData& character, UISlider& gauge) {
    // At the maximum the gauge takes its own state, and exp and nextExp are not read.
    if (IsMaxLevel(character)) return gauge.ShowMax();
    gauge.ShowProgress(character.exp, character.nextExp);
    if (character.exp < character.nextExp) return;
    // Reached once the experience suffices: 120 of 100 reads "120 / 100" with only the 120 in
    // gold.
    gauge.SetText(
        fmt::format("{} / {}", Colored(RosterColor::kGold, std::to_string(character.exp)), character.nextExp));
}

void ShowExp(const CharacterData& character, UISlider& gauge, Node& readyMark) {
    ShowExp(character, gauge);
    readyMark.SetActive(!IsMaxLevel(character) && character.exp >= character.nextExp);
}

void ShowAwakenBadge(const CharacterData& character, Image& badge) {
    badge.SetActive(character.HaveAwaken());
    if (character.HaveAwaken()) badge.SetSprite(fmt::format("awaken_level_{}", character.awakenLevel));
}

}  // namespace vorak
