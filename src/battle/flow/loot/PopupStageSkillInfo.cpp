/*
 * Serves two lists from one popup. Each Show overload picks the title, the description's
 * visibility, the scroll height and the rows, then Refresh turns the rows into cards. Both
 * overloads must set all of these, or the popup would keep what the other one left behind.
 */
#include "battle/flow/loot/PopupStageSkillInfo.h"

#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/StageSkillManager.h"
#include "engine/widgets/Text.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(PopupStageSkillInfo);

void PopupStageSkillInfo::Awake() {
    tx_Title = Bind<Text>("Title");
    go_StageSkillDesc = Bind("StageSkillDesc");
    rt_Scroll = Bind("Scroll");
    li_Content = {Bind("Content"), "Content/StageSkillContent"};
}

void PopupStageSkillInfo::Show() {
    Popup::Show();
    tx_Title->SetText(LanguageCsv::GetString("KEEPSAKE_LIST"));
    go_StageSkillDesc->SetActive(false);
    rt_Scroll->SetHeight(650);
    li_Data = StageSkillManager::Instance().li_StageSkill;
    // The texts use the current battle's player unit, so a battle must be running.
    Refresh(SkillApplyValue(*Battle::Current().playerUnit));
}

void PopupStageSkillInfo::Show(const StageSkillCsv::Data& row) {
    Popup::Show();
    tx_Title->SetText(LanguageCsv::GetString("STAGE_SKILL_LIST_TITLE"));
    go_StageSkillDesc->SetActive(true);
    rt_Scroll->SetHeight(280);
    li_Data = {row};
    // Uses the player's stored stats, so no battle unit is needed.
    Refresh(SkillApplyValue(PlayerManager::playerData.stat));
}

void PopupStageSkillInfo::Refresh(const SkillApplyValue& skillApplyValue) {
    li_Content.Show(li_Data, [&](StageSkillContent& card, const StageSkillCsv::Data& row) {
        card.SetData(row, skillApplyValue, false);
    });
}

}  // namespace vorak
