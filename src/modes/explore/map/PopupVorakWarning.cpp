/*
 * Shows a stage's Vorak with a line of text and remembers, per player and stage, that the notice
 * was closed. PopupWorldMap asks WasSeen first and then calls Show, which keeps the stage id so
 * that Hide can write the same key that WasSeen reads.
 */
#include "modes/explore/map/PopupVorakWarning.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/explore/map/VorakBoss.h"
#include "platform/Preferences.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/ThemeCsv.h"
#include "ui/SpriteManager.h"

namespace vorak {

VORAK_COMPONENT(PopupVorakWarning);

// The player's srl is part of the key, so two players on one device keep separate marks.
std::string PopupVorakWarning::SeenKey(int stageId) {
    return Format("OpenVorakStageCheck_{0}_{1}", PlayerManager::playerData.srl, stageId);
}

bool PopupVorakWarning::WasSeen(int stageId) {
    return Preferences::GetInt(SeenKey(stageId)) != 0;
}

void PopupVorakWarning::Awake() {
    sp_BG = Bind<Image>("sp_BG");
    sp_MonsterBG = Bind<Image>("sp_MonsterBG");
    tx_Desc = Bind<Text>("tx_Desc");
}

void PopupVorakWarning::Show(int stageId) {
    Popup::Show();
    stageId_ = stageId;
    const RegionCsv::Data& data = RegionCsv::GetData(stageId);
    sp_BG->SetSprite(SpriteManager::Instance().LoadTexture("BG", data.bgName));
    const std::optional<VorakBoss> boss = VorakBoss::Of(data);
    // A stage with an empty boss column has no picture or text to show, so this logs an error and
    // goes no further.
    if (!boss) return SubUtil::LogError("잘못된 Region 데이터로 VorakWarning 팝업 호출");

    sp_MonsterBG->SetSprite(SpriteManager::Instance().LoadTexture("Monster", boss->picture));
    // A Vorak that stands at this stage is drawn in its own colours with the text for an
    // encounter; one still ahead is drawn as a shadow with the warning text.
    sp_MonsterBG->SetColor(boss->isPresent ? Color::White() : VorakBoss::kShadow);
    const std::string theme =
        LanguageCsv::GetString(Format("THEME_{0}", ThemeCsv::GetData_RegionType(data.regionType).id));
    tx_Desc->SetText(LanguageCsv::GetString(boss->isPresent ? "VORAK_SHOW_DESC" : "VORAK_WARNING_DESC", theme));
}

void PopupVorakWarning::Hide() {
    Popup::Hide();
    // Marked on closing and not on opening, so a notice that the player never got to close comes
    // up again.
    Preferences::SetInt(SeenKey(stageId_), 1);
}

}  // namespace vorak
