/*
 * Writes the unit's numbers into text widgets that Awake looks up once by node name, so the
 * setters and node getters depend on Awake having run. The hp bar, shield and conditions come from
 * the shared readouts, which call back into SetFrameRaised whenever the shield is set. Callers
 * pass finished values, and the last one set stays on screen.
 */
#include "battle/flow/hud/PlayerUI.h"

#include "battle/flow/IngameManager.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "engine/templates/Templates.h"

namespace vorak {

VORAK_COMPONENT(PlayerUI);

void PlayerUI::Awake() {
    BindReadouts(*GetNode());
    tx_Atk = Bind<Text>("tx_Atk");
    tx_Def = Bind<Text>("tx_Def");
    tx_Mana = Bind<Text>("tx_Mana");
    tx_ActionPointCount = Bind<Text>("tx_ActionPointCount");
    tx_DeckRemain = Bind<Text>("tx_DeckRemain");
    tx_GraveRemain = Bind<Text>("tx_GraveRemain");
    go_GlowHp = Bind("GlowHp");
    // Lent to a popup, the panel keeps its counters in sight but offers no skip.
    li_HideObject = {Bind("Conditions")};
    // A panel without this node is valid, so it is looked up with Find and tested before the list
    // and the click handler use it.
    if (Node* skip = GetNode()->Find("Skip")) {
        li_HideObject.push_back(skip);
        OnClick("Skip", &PlayerUI::OnClick_Skip);
    }
}

// Reached through SetShield: a shield above 0 brings the raised frame and the glow, 0 takes both
// away.
void PlayerUI::SetFrameRaised(bool isRaised) {
    sp_ShieldBG->SetSprite(isRaised ? "UI/ingame_hp_gagebg" : "UI/ingame_hp_gagebg_0");
    go_GlowHp->SetActive(isRaised);
}

void PlayerUI::SetMana(int mana) {
    tx_Mana->SetText(std::to_string(mana));
}

void PlayerUI::SetActionPoints(const std::string& text) {
    tx_ActionPointCount->SetText(text);
}

void PlayerUI::SetStats(const std::string& atk, const std::string& def) {
    tx_Atk->SetText(atk);
    tx_Def->SetText(def);
}

void PlayerUI::SetPiles(int deck, int grave) {
    tx_DeckRemain->SetText(std::to_string(deck));
    tx_GraveRemain->SetText(std::to_string(grave));
}

Node* PlayerUI::ManaNode() const {
    return tx_Mana->GetNode();
}

Node* PlayerUI::ActionPointNode() const {
    return tx_ActionPointCount->GetNode();
}

Node* PlayerUI::DeckNode() const {
    return tx_DeckRemain->GetNode()->Parent();
}

void PlayerUI::SetActiveHideObject(bool isActive) {
    for (Node* part : li_HideObject) part->SetActive(isActive);
}

void PlayerUI::OnClick_Skip() {
    IngameManager::Instance().skillSelectUI->OnClick_Skip();
}

}  // namespace vorak
