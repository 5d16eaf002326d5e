/*
 * Fills the bound skill view with the character before the popup opens, so it opens on current
 * content.
 */
#include "roster/PopupAwakenSkillInfo.h"

#include "engine/templates/Templates.h"
#include "roster/AwakenSkillView.h"

namespace vorak {

VORAK_COMPONENT(PopupAwakenSkillInfo);

void PopupAwakenSkillInfo::Awake() {
    skills = Bind<AwakenSkillView>("Skills");
}

void PopupAwakenSkillInfo::Show(const CharacterData& data) {
    skills->Show(data);
    Popup::Show();
}

}  // namespace vorak
