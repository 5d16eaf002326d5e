/*
 * Shows a unit's conditions in a fixed row of icon slots, filled in list order on each
 * ConditionRow::Show. Slots remember the count they last showed, to make a change pop, and the
 * unit they stand for, to open or close the right description.
 */
#include "battle/flow/hud/ConditionContent.h"

#include "battle/flow/IngameManager.h"
#include "battle/flow/hud/Pop.h"
#include "battle/flow/hud/SkillDescUI.h"
#include "battle/units/BaseUnit.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "ui/SpriteManager.h"

namespace vorak {

VORAK_COMPONENT(ConditionContent);
VORAK_COMPONENT(ConditionRow);

void ConditionContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Value = Bind<Text>("tx_Value");
}

void ConditionContent::SetCondition(const ConditionData& condition, BaseUnit& unit) {
    SetActive(true);
    Target = &unit;
    sp_Icon->SetSprite(
        SpriteManager::Instance().LoadSprite("SkillIcon_Atlas", Format("icon_condition_{0}", condition.id)));
    if (condition.tableData.stackType == ConditionStackType::Unlimited) {
        tx_Value->SetText("");
        return;
    }
    tx_Value->SetText(std::to_string(condition.count));
    // The exchange stores the new count and gives back the old one: 0 to 1 pops, 2 to 2 does not.
    // The memory belongs to the slot, so it also pops when another condition with a different
    // count moves into it.
    if (std::exchange(beforeCount, condition.count) != condition.count) Pop(tx_Value->GetNode(), 1.5f);
}

void ConditionContent::Hide() {
    // ConditionRow::Show calls this for unused slots on each refresh; without the early return,
    // slots already hidden would keep closing a description that is being read.
    if (!IsActive()) return;
    beforeCount = 0;
    SetActive(false);
    if (!Target) return;
    const IngameManager& battle = IngameManager::Instance();
    (Target->isPlayer ? battle.playerDescUI : battle.monsterDescUI)->Hide();
}

void ConditionContent::OnPointerDown(const PointerEvent& /*event*/) {
    if (Target && Target->isPlayer) IngameManager::Instance().playerDescUI->ShowCondition(*Target);
}

void ConditionContent::OnPointerUp(const PointerEvent& /*event*/) {
    if (Target && Target->isPlayer) IngameManager::Instance().playerDescUI->Hide();
}

void ConditionRow::Awake() {
    li_ConditionContent = GetNode()->GetInChildren<ConditionContent>();
    fullConditionIcon = Bind("fullConditionIcon");
}

void ConditionRow::Show(BaseUnit& unit) {
    const ConditionList& held = unit.li_Condition;
    for (std::size_t i = 0; i < li_ConditionContent.size(); ++i) {
        if (i < held.size()) {
            li_ConditionContent[i]->SetCondition(*held[i], unit);
        } else {
            li_ConditionContent[i]->Hide();
        }
    }
    // With 5 slots, 7 conditions show the first five and the mark; exactly 5 show no mark.
    fullConditionIcon->SetActive(held.size() > li_ConditionContent.size());
}

}  // namespace vorak
