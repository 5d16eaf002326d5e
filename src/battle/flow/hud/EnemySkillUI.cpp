/*
 * Lays the opponent's hand out on the cards already present in the template. Init must come first,
 * since Refresh reads the hand from the unit it stores.
 */
#include "battle/flow/hud/EnemySkillUI.h"

#include "battle/flow/hand/SkillContent_Hand.h"
#include "battle/units/PlayerUnit.h"
#include "engine/templates/Templates.h"
#include "foundation/BuildSetting.h"

namespace vorak {

VORAK_COMPONENT(EnemySkillUI);

void EnemySkillUI::Awake() {
    li_Card = GetNode()->GetInChildren<SkillContent_Hand>();
}

void EnemySkillUI::Init(PlayerUnit* unit) {
    enemyUnit = unit;
    Hide();
}

void EnemySkillUI::Show() {
    if (!BuildSetting::isUseDebugMode) return;
    SetActive(true);
    Refresh();
}

// Cards beyond the hand are switched off, and hand cards beyond the template's are not shown. This
// Init overload makes cards that are only shown.
void EnemySkillUI::Refresh() {
    if (!BuildSetting::isUseDebugMode) return;
    const SkillList& hand = enemyUnit->GetHandCard();
    for (std::size_t i = 0; i < li_Card.size(); ++i) {
        li_Card[i]->SetActive(i < hand.size());
        if (i >= hand.size()) continue;
        li_Card[i]->Init(enemyUnit, hand[i]);
        li_Card[i]->SetDefaultCard();
        li_Card[i]->Refresh();
    }
}

}  // namespace vorak
