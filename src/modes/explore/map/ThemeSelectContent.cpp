/*
 * Shows one theme's name and picture, and marks it as selected or locked. SetData works out once
 * which stage unlocks it; Refresh then sets isSelect and isOpen, which PopupWorldMap reads
 * straight afterwards.
 */
#include "modes/explore/map/ThemeSelectContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/RegionCsv.h"
#include "ui/SpriteManager.h"

namespace vorak {

VORAK_COMPONENT(ThemeSelectContent);

void ThemeSelectContent::Awake() {
    bg = Bind<Image>("bg");
    go_Selected = Bind("go_Selected");
    go_Lock = Bind("go_Lock");
}

void ThemeSelectContent::SetData(const ThemeCsv::Data& row) {
    themeId_ = row.id;
    // The stage just before the theme's first one, which relies on consecutive ids: if the theme
    // starts at 51 this is 50, and the theme opens once the newest normal stage is 51 or more.
    openStage = RegionCsv::GetRegion(row.regionTypes.at(0)).at(0).id - 1;
    const std::string key = Format("THEME_{0}", row.id);
    GetNode()->SetName(key);
    Bind<Text>("tx_Name")->SetText(LanguageCsv::GetString(key));
    bg->SetSprite(SpriteManager::Instance().LoadTexture("Theme", row.bgName));
}

void ThemeSelectContent::Refresh(int currentThemeId) {
    isSelect = themeId_ == currentThemeId;
    isOpen = openStage < PlayerManager::playerData.latestStageId_Normal;
    go_Selected->SetActive(isSelect);
    go_Lock->SetActive(!isOpen);
    bg->SetGrey(!isOpen);
}

}  // namespace vorak
