/*
 * Shows a message with one button and runs a callback on closing. The public Show methods choose
 * title and button text and pass them to Open, which fills the widgets and replaces the callback
 * of the message before.
 */
#include "ui/popups/PopupCheck.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"
#include "ui/popups/MessageBody.h"

namespace vorak {

VORAK_COMPONENT(PopupCheck);

void PopupCheck::Awake() {
    body = Bind<MessageBody>("AnimBG");
    lb_confirm = Bind<Text>("Close/Label");
}

void PopupCheck::Show(const std::string& desc, bool isShowWarning, Del_Void del) {
    const auto title = isShowWarning ? std::optional(LanguageCsv::GetString("ALARM")) : std::nullopt;
    Open(title, desc, isShowWarning, "OK", std::move(del));
}

void PopupCheck::Show(const std::string& title, const std::string& desc, bool isShowWarning, Del_Void del) {
    Open(title, desc, isShowWarning, "OK", std::move(del));
}

void PopupCheck::ShowNetworkRetry(const std::string& desc, Del_Void del) {
    Open(LanguageCsv::GetString("ALARM"), desc, true, "RETRY", std::move(del));
}

void PopupCheck::Open(const std::optional<std::string>& title, const std::string& desc, bool isShowWarning,
                      const std::string& confirmKey, Del_Void onClose) {
    Popup::Show();
    body->Set(title, desc, isShowWarning);
    lb_confirm->SetText(LanguageCsv::GetString(confirmKey));
    del_ = std::move(onClose);
}

// The button, the back key and PopupManager::AllHide all arrive here. HideThen takes its callback
// by value, so that callback may open this same box again and replace del_ while it runs.
void PopupCheck::Hide() {
    HideThen(del_);
}

}  // namespace vorak
