// The card of one stage skill: "Content/StageSkillContent", a row 568 wide that grows with its text.
#pragma once

#include "battle/units/SkillApplyValue.h"
#include "engine/scene/Component.h"
#include "tables/world/StageSkillCsv.h"

namespace vorak {

class Image;
class Text;

class StageSkillContent : public Component {
public:
    void SetData(const StageSkillCsv::Data& row, const SkillApplyValue& skillApplyValue, bool isEffect);
    // The highlight of an offer.
    void SetEffect(bool isOn);
    void Hide() { SetActive(false); }

    Image* sp_Icon = nullptr;

protected:
    void Awake() override;

private:
    bool isHeal = false;
    Image* sp_Name = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_Duration = nullptr;
    Text* tx_UseType = nullptr;
    Text* tx_Desc = nullptr;
    Node* go_Effect_Skill = nullptr;
    Node* go_Effect_Heal = nullptr;
};

}  // namespace vorak
