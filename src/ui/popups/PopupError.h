// The fatal error box. It lies above everything and stays until the player closes it.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Text;

class PopupError : public PopupOf<PopupError> {
public:
    void Show(const std::string& desc, Del_Void del = {});
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    Text* lb_desc = nullptr;
    Del_Void del_;
};

}  // namespace vorak
