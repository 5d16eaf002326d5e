/*
 * Shows the squad of the unit passed to Show, one view per slot, and lets the player move one
 * member into slot 0. A tap on a view only changes the selection, which decides the skill text,
 * the place of the check mark and the face of the button. The squad itself is reordered when the
 * button is pressed, and slot 0 means that it stays as it is.
 */
#include "modes/shared/PopupLeaderChange.h"

#include "battle/units/PlayerUnit.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "roster/AwakenSkillView.h"
#include "roster/CharacterContent.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"

namespace vorak {

VORAK_COMPONENT(PopupLeaderChange);

void PopupLeaderChange::Awake() {
    li_CharacterContent = BindChildren<CharacterContent>("Squad");
    tx_LeaderSkillName = Bind<Text>("tx_LeaderSkillName");
    tx_LeaderSkillDesc = Bind<Text>("tx_LeaderSkillDesc");
    tr_SelectCharacterCheck = Bind("Check");
    sp_Button = Bind<Image>("Change");
    tx_Button = Bind<Text>("Change/Label");
    OnClick("Change", &PopupLeaderChange::OnClick_Change);
    for (std::size_t slot = 0; slot < li_CharacterContent.size(); ++slot)
        Listen(li_CharacterContent[slot]->chosen, [this, slot] { SelectCharacter(slot); });
}

void PopupLeaderChange::Show(PlayerUnit* unit) {
    Popup::Show();
    unit_ = unit;
    // The loop runs over the views and not over the squad, so the unit needs a member for each
    // view.
    for (std::size_t slot = 0; slot < li_CharacterContent.size(); ++slot)
        li_CharacterContent[slot]->SetData(CharacterContent::Type::LeaderChange, unit->li_Character.at(slot), false);
    SelectCharacter(0);
}

void PopupLeaderChange::SelectCharacter(std::size_t slot) {
    selected_ = slot;
    ShowLeaderSkill(*unit_->li_Character.at(slot), *tx_LeaderSkillName, *tx_LeaderSkillDesc);

    tr_SelectCharacterCheck->SetParent(li_CharacterContent[slot]->GetNode(), Keep::Local);
    tr_SelectCharacterCheck->SetLocalPosition({-40, 80});
    sp_Button->SetSprite(slot == 0 ? "btn_red" : "btn_green");
    tx_Button->SetText(LanguageCsv::GetString(slot == 0 ? "STAY" : "CHANGE"));
}

void PopupLeaderChange::OnClick_Change() {
    PlayTouchSound();
    if (selected_ != 0) {
        // The other slots keep their members: choosing slot 2 of A, B, C gives C, B, A.
        // ChangeCharacter follows the swap so that it meets the new order.
        std::swap(unit_->li_Character.at(0), unit_->li_Character.at(selected_));
        unit_->ChangeCharacter();
    }
    Hide();
}

}  // namespace vorak
