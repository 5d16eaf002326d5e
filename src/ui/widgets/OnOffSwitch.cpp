/*
 * Draws a two-state switch from a bool and flips such a bool in place; the new value is written
 * first, so that saving and applying the options both run after it.
 */
#include "ui/widgets/OnOffSwitch.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/OptionManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"

namespace vorak {

const char* OnOffSprite(bool isOn) {
    return isOn ? "btn_red" : "btn_gray";
}

void ShowOnOff(bool isOn, Text& label, Image& image) {
    image.SetSprite(OnOffSprite(isOn));
    label.SetText(LanguageCsv::GetString(isOn ? "ON" : "OFF"));
}

void FlipOption(bool& option) {
    PlayTouchSound();
    option = !option;
    OptionManager::SaveOptionData();
    SoundManager::Instance().ApplyOptions();
}

}  // namespace vorak
