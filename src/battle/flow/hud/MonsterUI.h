// A monster's panel: hit points and conditions at its feet, its intention over its head and the target markers at its
// sides. A tap on the monster aims at it, and a press explains its intention.
#pragma once

#include <array>

#include "battle/flow/hud/UnitReadouts.h"
#include "engine/scene/Component.h"

namespace vorak {

class IntentionUI;

class MonsterUI : public Component, public UnitReadouts<MonsterPanel> {
public:
    void Init(MonsterUnit& monster) override;
    void FitToSize(float sizeFactor) override;
    void SetShown(bool shown) override { SetActive(shown); }
    void SetHpBarShown(bool shown) override { vitals_->SetActive(shown); }

    void ShowTargetUI(bool isRandom) override;
    void HideTargetUI() override { targetIcon->SetActive(false); }

    void ShowIntention(const MonsterSkillCsv::Data& skill) override;
    void UseIntention() override;
    void RefreshIntention() override;
    Node* IntentionNode() const override;

protected:
    void Awake() override;

private:
    void SetFrameRaised(bool isRaised) override;

    Node* vitals_ = nullptr;
    Node* touchArea_ = nullptr;
    Node* targetIcon = nullptr;
    // Left and right.
    std::array<Image*, 2> li_TagetIcon{};
    IntentionUI* intentionUI = nullptr;
    Image* sp_HpGageBG = nullptr;
};

}  // namespace vorak
