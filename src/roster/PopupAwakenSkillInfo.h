// A character's awaken and leader skills as they stand, without what the next step costs.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class AwakenSkillView;
struct CharacterData;

class PopupAwakenSkillInfo : public PopupOf<PopupAwakenSkillInfo> {
public:
    void Show(const CharacterData& data);

protected:
    void Awake() override;

private:
    using Popup::Show;

    AwakenSkillView* skills = nullptr;
};

}  // namespace vorak
