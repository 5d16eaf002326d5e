// Explains what is being pressed, in two stacked boxes: a card or an intention, and the conditions that go with it.
#pragma once

#include <string>
#include <vector>

#include "battle/units/ConditionData.h"
#include "engine/scene/Component.h"
#include "foundation/IntGrid.h"

namespace vorak {

class BaseUnit;
struct SkillData;
class Text;

class SkillDescUI : public Component {
public:
    void Init();
    // The card stands on top of its conditions.
    void ShowPlayerSkill(const SkillData& card, const BaseUnit& owner);
    // The monster's conditions hang below its intention.
    void ShowEnemyIntention(const IntGrid& skill, const BaseUnit& monster);
    // All that the unit holds.
    void ShowCondition(const BaseUnit& unit);
    void SetAlpha(float alpha);
    void Hide();
    void HideSkill() { rt_Skill->SetActive(false); }
    void HideCondition() { rt_Condition->SetActive(false); }

private:
    static constexpr float gap = 5;

    void ShowSkill(const std::string& title, const std::string& text);
    // Hides the box when there is nothing to say.
    void ShowCondition(const std::vector<ConditionData>& conditions, const BaseUnit& unit, std::string text);

    FadeGroup* cg_Main = nullptr;
    Node* rt_Skill = nullptr;
    Node* rt_Condition = nullptr;
    Text* tx_SkillName = nullptr;
    Text* tx_SkillDesc = nullptr;
    Text* tx_ConditionDesc = nullptr;
};

}  // namespace vorak
