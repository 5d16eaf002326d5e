// Shows the cards that a skill adds to a deck: they pop up in a row and fly into the deck counter.
#pragma once

#include "battle/flow/hand/SkillContent_Hand.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class AddSkillEffect : public Component {
public:
    Routine ShowEffect(int count, Ref<PlayerUnit> target, SkillPtr card);

protected:
    void Awake() override;

private:
    static constexpr float gap = 10;

    // Cards that do not fit side by side overlap evenly.
    float CardX(int index, int count, float oneSize) const;

    Node* tr_EffectPos = nullptr;
    // As wide as the row may get.
    Node* rt_SkillPos = nullptr;
    CellList<SkillContent_Hand> li_Content;
};

}  // namespace vorak
