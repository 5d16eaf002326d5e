/*
 * Loads and saves the on/off options through one table of keys and members, so a new row there
 * covers both directions.
 */
#include "player/OptionManager.h"

#include <utility>

#include "platform/Preferences.h"

namespace vorak {
namespace {

constexpr std::pair<const char*, bool OptionData::*> kOptions[] = {
    {"Option_isBGM", &OptionData::isBGM},
    {"Option_isEFX", &OptionData::isEFX},
    {"Option_isAlarm", &OptionData::isAlarm},
};

}  // namespace

void OptionManager::LoadOptionData() {
    // Only a stored 1 turns an option on; any other number reads as off.
    for (const auto& [key, option] : kOptions) optionData.*option = Preferences::GetInt(key, 1) == 1;
}

void OptionManager::SaveOptionData() {
    for (const auto& [key, option] : kOptions) Preferences::SetInt(key, optionData.*option ? 1 : 0);
}

}  // namespace vorak
