// Exchanges a squad member for another character: on the server from the lobby, or for the rest of a tower run.
#pragma once

#include <vector>

#include "player/Status.h"
#include "ui/popups/Popup.h"

namespace vorak {

class CharacterContent;
class CharacterContent_Large;
class Image;
class StatTexts;

class PopupCharacterChange : public PopupOf<PopupCharacterChange> {
public:
    enum class Type { Lobby, Tower };

    void Show(Type newType, CharacterList squad, const Status& squadStat, CharacterPtr incoming);
    // Null, with no cell, for nobody.
    void SelectOutCharacter(CharacterPtr member, Node* cell);
    void OnClick_ChangeCharacter();
    void OnClick_Hide() override;
    void PressBackButton() override;

    // The player confirmed. A tower run's squad has changed; the lobby's request is about to be sent.
    static inline Signal<> confirmed;
    // The server has given this character the slot, and the squad's stats changed by this much.
    static inline Signal<CharacterPtr, Status> slotChanged;
    // The player left the lobby's exchange for this character without making it.
    static inline Signal<CharacterPtr> dismissed;

    std::vector<CharacterContent*> li_CharacterContent;
    Image* sp_Button = nullptr;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Dismiss();
    void ChangeRunningSquad() const;
    void RequestSlotChange();

    Type type = Type::Lobby;
    CharacterList li_CurrentCharacter;
    Status playerStat;
    CharacterPtr inCharacter;
    CharacterPtr outCharacter;

    CharacterContent_Large* inCharacterContent = nullptr;
    CharacterContent_Large* outCharacterContent = nullptr;
    StatTexts* stats = nullptr;
    Node* go_OutEmptyDesc = nullptr;
    Node* go_SelectArrow = nullptr;
    Node* tr_SelectCharacterCheck = nullptr;
};

}  // namespace vorak
