// The icon of one condition with its count, and the row of them on a unit's panel.
#pragma once

#include <vector>

#include "battle/units/ConditionData.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace vorak {

class BaseUnit;
class Image;
class Text;

class ConditionContent : public Component, public PressHandler {
public:
    void SetCondition(const ConditionData& condition, BaseUnit& unit);
    void Hide();

    // While pressed, a player's slot explains all of that player's conditions.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    Image* sp_Icon = nullptr;
    Text* tx_Value = nullptr;
    Ref<BaseUnit> Target;
    // The count last shown; 0 while hidden.
    int beforeCount = 0;
};

// Its children are the slots and "fullConditionIcon", the mark for the conditions that do not fit.
class ConditionRow : public Component {
public:
    void Show(BaseUnit& unit);

protected:
    void Awake() override;

private:
    std::vector<ConditionContent*> li_ConditionContent;
    Node* fullConditionIcon = nullptr;
};

}  // namespace vorak
