// A player unit's panel: "Battle/PlayerUI", or with mine="false" an opponent's, which has no skip button.
#pragma once

#include <vector>

#include "battle/flow/hud/UnitReadouts.h"
#include "engine/scene/Component.h"

namespace vorak {

class PlayerUI : public Component, public UnitReadouts<PlayerPanel> {
public:
    void SetMana(int mana) override;
    void SetActionPoints(const std::string& text) override;
    void SetStats(const std::string& atk, const std::string& def) override;
    void SetPiles(int deck, int grave) override;
    Node* ManaNode() const override;
    Node* ActionPointNode() const override;
    Node* DeckNode() const override;

    // The parts that are left out while a popup borrows the panel.
    void SetActiveHideObject(bool isActive);
    void OnClick_Skip();

protected:
    void Awake() override;

private:
    void SetFrameRaised(bool isRaised) override;

    Text* tx_Atk = nullptr;
    Text* tx_Def = nullptr;
    Text* tx_Mana = nullptr;
    Text* tx_ActionPointCount = nullptr;
    Text* tx_DeckRemain = nullptr;
    Text* tx_GraveRemain = nullptr;
    Node* go_GlowHp = nullptr;
    std::vector<Node*> li_HideObject;
};

}  // namespace vorak
