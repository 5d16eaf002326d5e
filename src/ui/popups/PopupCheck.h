// The message box with one button. Its callback runs however it is closed.
#pragma once

#include <optional>

#include "ui/popups/Popup.h"

namespace vorak {

class MessageBody;
class Text;

class PopupCheck : public PopupOf<PopupCheck> {
public:
    // With the warning comes the title "ALARM"; without it there is none.
    void Show(const std::string& desc, bool isShowWarning, Del_Void del = {});
    void Show(const std::string& title, const std::string& desc, bool isShowWarning, Del_Void del = {});
    void ShowNetworkRetry(const std::string& desc, Del_Void del);
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Open(const std::optional<std::string>& title, const std::string& desc, bool isShowWarning,
              const std::string& confirmKey, Del_Void onClose);

    MessageBody* body = nullptr;
    Text* lb_confirm = nullptr;
    Del_Void del_;
};

}  // namespace vorak
