/*
 * Asks a question with two answers. The Show_ methods build an Option, mostly through Alarm, and
 * Show puts it on the widgets and keeps it for the buttons. Either button plays its sound, closes
 * the popup and then runs its callback, while a plain Hide runs none.
 */
#include "ui/popups/PopupYesNo.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "ui/popups/MessageBody.h"

namespace vorak {
namespace {

PopupYesNo::Option Alarm(const std::string& desc, const std::string& yesKey, const std::string& noKey) {
    return {.isShowWarning = true,
            .isShowTitle = true,
            .title = LanguageCsv::GetString("ALARM"),
            .desc = desc,
            .yes = LanguageCsv::GetString(yesKey),
            .no = LanguageCsv::GetString(noKey)};
}

}  // namespace

VORAK_COMPONENT(PopupYesNo);

void PopupYesNo::Awake() {
    body = Bind<MessageBody>("AnimBG");
    sp_yes = Bind<Image>("Yes");
    // Kept because a dangerous question swaps the sprite, and the next ordinary one needs it back.
    usualYesSprite = sp_yes->GetSprite();
    lb_yes = Bind<Text>("Yes/Label");
    lb_no = Bind<Text>("No/Label");
    OnClick("Yes", &PopupYesNo::OnClick_Yes);
    OnClick("No", &PopupYesNo::OnClick_No);
}

void PopupYesNo::Show(Option option) {
    Popup::Show();
    option_ = std::move(option);
    // Set for each question, so one that blocked the back key does not affect the next.
    isBackButtonClose = option_.isBackButtonClose;
    body->Set(option_.isShowTitle ? std::optional(option_.title) : std::nullopt, option_.desc, option_.isShowWarning);
    lb_yes->SetText(option_.yes);
    lb_no->SetText(option_.no);
    if (option_.isDanger) {
        sp_yes->SetSprite("btn_red");
    } else {
        sp_yes->SetSprite(usualYesSprite);
    }
}

void PopupYesNo::Show_OkCancelAlarm(const std::string& desc, Del_Void delYes, bool isDanger) {
    // The question is recognised by its translated text, so the caller has to pass exactly this
    // string. It appears at full size at once: the running scale-in is killed, and a null animBG
    // makes Popup::Show skip a new one.
    if (desc == LanguageCsv::GetString("GIVE_UP_DESC")) {
        Tweens::Kill(body->GetNode());
        body->GetNode()->SetScale(1);
        animBG = nullptr;
        Time::scale = 0;
    }
    Option option = Alarm(desc, "OK", "CANCEL");
    option.isDanger = isDanger;
    option.del_Yes = std::move(delYes);
    Show(std::move(option));
}

void PopupYesNo::Show_Review(const std::string& desc, Del_Void delYes, Del_Void delNo) {
    Option option = Alarm(desc, "YES", "NO");
    option.isBackButtonClose = false;
    option.del_Yes = std::move(delYes);
    option.del_No = std::move(delNo);
    Show(std::move(option));
}

void PopupYesNo::Show_NetworkFail(Del_Void del) {
    Option option = Alarm(LanguageCsv::GetString("NETWORK_CONNECT_FAIL"), "RETRY", "CONFIRM");
    option.isBackButtonClose = false;
    option.del_Yes = std::move(del);
    option.del_No = SubUtil::QuitApp;
    Show(std::move(option));
}

void PopupYesNo::Hide() {
    if (Time::scale == 0) Time::scale = 1;
    // Finds "AnimBG" again after the give-up question cleared it, so the next question scales in.
    Init();
    Popup::Hide();
}

void PopupYesNo::OnClick_Yes() {
    Answer(option_.yes_buttonSound, option_.del_Yes);
}

void PopupYesNo::OnClick_No() {
    Answer(option_.no_buttonSound, option_.del_No);
}

// `del` is a copy because the callback may ask the next question, which overwrites option_.
// `sound` still refers into option_, so it is used before that. Hide has to come first, or it
// would close the question that the callback opened.
void PopupYesNo::Answer(const std::string& sound, Del_Void del) {
    SoundManager::Instance().PlayEFX(sound);
    Hide();
    if (del) del();
}

}  // namespace vorak
