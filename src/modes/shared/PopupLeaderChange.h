// After a character has joined the run: the choice of who leads the squad from here on.
#pragma once

#include <vector>

#include "player/CharacterData.h"
#include "ui/popups/Popup.h"

namespace vorak {

class CharacterContent;
class Image;
class PlayerUnit;
class Text;

class PopupLeaderChange : public PopupOf<PopupLeaderChange> {
public:
    // It reorders the unit's own squad; the lobby's is not touched.
    void Show(PlayerUnit* unit);
    void OnClick_Change();

protected:
    void Awake() override;

private:
    using Popup::Show;

    void SelectCharacter(std::size_t slot);

    std::vector<CharacterContent*> li_CharacterContent;
    Text* tx_LeaderSkillName = nullptr;
    Text* tx_LeaderSkillDesc = nullptr;
    Node* tr_SelectCharacterCheck = nullptr;
    Image* sp_Button = nullptr;
    Text* tx_Button = nullptr;
    Ref<PlayerUnit> unit_;
    std::size_t selected_ = 0;
};

}  // namespace vorak
