// What the panels of players and monsters share: the hp bar, the shield and the row of conditions.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/hud/ConditionContent.h"
#include "battle/units/views/UnitPanel.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

// Panel is PlayerPanel or MonsterPanel.
template <class Panel>
class UnitReadouts : public Panel {
public:
    // The label is shown as passed, not derived from hp and maxHp, so the caller keeps the two in
    // step.
    void SetHp(int hp, int maxHp, const std::string& label) override {
        hpBar->SetFillAmount(static_cast<float>(hp), static_cast<float>(maxHp));
        hpBar->SetText(label);
    }
    // Shares one label with SetHp: whichever of the two ran last decides the text.
    void SetHealPreview(int healedHp, int maxHp, const std::string& label) override {
        hpBar->SetHealAmount(static_cast<float>(healedHp), static_cast<float>(maxHp));
        hpBar->SetText(label);
    }
    void SetConditions(BaseUnit& unit) override { conditions_->Show(unit); }

    Node* HpBarNode() const override { return hpBar->GetNode(); }
    Vec2 HpEdgePosition() const override { return hpBar->GetEdgePosition(); }
    Node* ShieldNode() const override { return sp_Shield->GetNode(); }

    // The number is written even at 0. A shield of 5 shows "5" with the full sprite and a raised
    // frame; 0 shows "0" with the other sprite and a lowered frame.
    void SetShield(int shield) override {
        tx_Shield->SetText(std::to_string(shield));
        sp_Shield->SetSprite(shield > 0 ? "ingame_hp_shield" : "ingame_hp_shield_0");
        SetFrameRaised(shield > 0);
    }

protected:
    // Called on each SetShield, even when the state has not changed, so an override must cope with
    // repeats.
    virtual void SetFrameRaised(bool isRaised) = 0;

    // Must run before any other method here, since the pointers are null until then. PlayerUI does
    // it first in its Awake.
    void BindReadouts(const Node& root) {
        hpBar = root.Require<UIAnimBar>("hpBar");
        sp_ShieldBG = root.Require<Image>("sp_ShieldBG");
        sp_Shield = root.Require<Image>("sp_Shield");
        tx_Shield = root.Require<Text>("tx_Shield");
        conditions_ = root.Require<ConditionRow>("Conditions");
    }

    UIAnimBar* hpBar = nullptr;
    Image* sp_ShieldBG = nullptr;
    Image* sp_Shield = nullptr;
    Text* tx_Shield = nullptr;

private:
    // Private, so a derived panel changes the row through SetConditions.
    ConditionRow* conditions_ = nullptr;
};

}  // namespace vorak
