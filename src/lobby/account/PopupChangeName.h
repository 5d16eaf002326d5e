// The nickname: a new player's first, which is free and cannot be skipped, or a new one for rubies.
#pragma once

#include <optional>
#include <string>

#include "ui/popups/Popup.h"

namespace vorak {

class Button;
class InputField;

class PopupChangeName : public PopupOf<PopupChangeName> {
public:
    // `onChanged` runs when the server has taken the name.
    void Show(bool isFirst, Del_Void onChanged);

protected:
    void Awake() override;

private:
    using Popup::Show;

    void RefreshButton();
    void OnClick_ChagneName();
    // What to tell the player, if the typed name cannot be had.
    std::optional<std::string> Objection() const;
    void ChangeName();
    void Del_NameChange();

    InputField* inputField = nullptr;
    Button* btn = nullptr;
    std::string inputName;
    bool isFirstName = false;
    Del_Void del;
    bool isPressNameChange = false;
};

}  // namespace vorak
