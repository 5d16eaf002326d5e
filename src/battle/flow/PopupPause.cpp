/*
 * Fills the pause popup with the player's location and the state of the two sound options, and
 * stops the clock in one mode only. Showing and hiding are tied through the global time scale:
 * Show may set it to 0, and Hide puts it back to 1. The sound buttons change the options in
 * OptionManager directly and the popup redraws from there, so it keeps no copy of its own.
 */
#include "battle/flow/PopupPause.h"

#include "battle/flow/IngameManager.h"
#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/ArenaManager.h"
#include "player/DungeonManager.h"
#include "player/OptionManager.h"
#include "tables/world/ThemeCsv.h"
#include "ui/popups/PopupYesNo.h"
#include "ui/widgets/OnOffSwitch.h"

namespace vorak {
namespace {

// Empty in the modes that have none.
std::string LocationLine() {
    // The wave is counted from 0 but read by the player from 1.
    const int waveNumber = IngameManager::Instance().wave + 1;
    if (DungeonManager::mode == GameMode::Tower) {
        return Format("{0} - {1}", LanguageCsv::GetString(Format("TOC_{0}", ArenaManager::tower.regionData.id)),
                      LanguageCsv::GetString("FLOOR", waveNumber));
    }
    // The empty result makes Show switch the whole line off.
    if (DungeonManager::mode != GameMode::Explore) return {};
    const RegionCsv::Data& stage = DungeonManager::selectRegion;
    const int theme = ThemeCsv::GetData_RegionType(stage.regionType).id;
    return Format("{0} - {1} {2} - {3} {4}", LanguageCsv::GetString(Format("THEME_{0}", theme)),
                  LanguageCsv::GetString("STAGE"), stage.id, LanguageCsv::GetString("WAVE"), waveNumber);
}

}  // namespace

VORAK_COMPONENT(PopupPause);

void PopupPause::Awake() {
    tx_StageInfo = Bind<Text>("tx_StageInfo");
    sp_BGM = Bind<Image>("BGM");
    sp_EFX = Bind<Image>("EFX");
    tx_BGM = Bind<Text>("BGM/Label");
    tx_EFX = Bind<Text>("EFX/Label");
    OnClick("BGM", &PopupPause::OnClick_BGM);
    OnClick("EFX", &PopupPause::OnClick_EFX);
    OnClick("GiveUp", &PopupPause::OnClick_GiveUp);
    OnClick("Resume", &PopupPause::OnClick_Hide);
}

void PopupPause::Show() {
    // A scale-in would never end while the time stands still.
    animBG = nullptr;
    Popup::Show();
    const std::string location = LocationLine();
    tx_StageInfo->SetActive(!location.empty());
    tx_StageInfo->SetText(location);
    if (DungeonManager::mode == GameMode::Explore) Time::scale = 0;
    Refresh();
}

void PopupPause::Hide() {
    // Done in every mode, so nothing has to remember whether Show stopped the time.
    Time::scale = 1;
    Popup::Hide();
}

void PopupPause::Refresh() {
    SetOnOffButton(OptionManager::optionData.isBGM, tx_BGM, sp_BGM);
    SetOnOffButton(OptionManager::optionData.isEFX, tx_EFX, sp_EFX);
}

void PopupPause::SetOnOffButton(bool isOn, Text* label, Image* button) {
    ShowOnOff(isOn, *label, *button);
}

void PopupPause::OnClick_BGM() {
    Toggle(OptionManager::optionData.isBGM);
}

void PopupPause::OnClick_EFX() {
    Toggle(OptionManager::optionData.isEFX);
}

// The reference lets the flip land in OptionManager::optionData itself, from which Refresh then
// reads both switches.
void PopupPause::Toggle(bool& option) {
    FlipOption(option);
    Refresh();
}

void PopupPause::OnClick_GiveUp() {
    // This popup goes away before the question appears. Nothing is given up until the callback
    // runs.
    OnClick_Hide();
    PopupYesNo::Instance().Show_OkCancelAlarm(LanguageCsv::GetString("GIVE_UP_DESC"),
                                              [] { IngameManager::Instance().Del_Pause(); });
}

}  // namespace vorak
