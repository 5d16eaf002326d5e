/*
 * Writes the monster's refresh period into the rules text on each opening, before the popup is
 * shown.
 */
#include "modes/pvp/PopupPvPRule.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(PopupPvPRule);

void PopupPvPRule::Awake() {
    tx_TimeDesc = Bind<Text>("tx_TimeDesc");
}

void PopupPvPRule::Show() {
    // Only whole hours are shown: 5400 seconds read as 1 and 14400 as 4.
    const std::chrono::seconds period(GlobalCsv::GetInt("PVP_MONSTER_REFRESH_TIME"));
    tx_TimeDesc->SetText(
        LanguageCsv::GetString("PVP_INFO_DESC_2", std::chrono::floor<std::chrono::hours>(period).count()));
    Popup::Show();
}

}  // namespace vorak
