// The question with two buttons. Closing it in any other way answers neither.
#pragma once

#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class MessageBody;
struct Sprite;
class Text;

class PopupYesNo : public PopupOf<PopupYesNo> {
public:
    struct Option {
        bool isBackButtonClose = true;
        bool isShowWarning = false;
        bool isShowTitle = false;
        std::string title;
        std::string desc;
        std::string yes = LanguageCsv::GetString("YES");
        std::string no = LanguageCsv::GetString("NO");
        // "Yes" does what cannot be undone, and wears the colour of danger.
        bool isDanger = false;
        std::string yes_buttonSound = kTouchSound;
        std::string no_buttonSound = kTouchSound;
        Del_Void del_Yes;
        Del_Void del_No;
    };

    void Show(Option option);
    // The usual confirmation. The give-up question also holds the battle still.
    void Show_OkCancelAlarm(const std::string& desc, Del_Void delYes, bool isDanger = false);
    // The back key closes neither of these two.
    void Show_Review(const std::string& desc, Del_Void delYes, Del_Void delNo);
    // Retry, or quit.
    void Show_NetworkFail(Del_Void del);
    void Hide() override;

    void OnClick_Yes();
    void OnClick_No();

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Answer(const std::string& sound, Del_Void del);

    MessageBody* body = nullptr;
    Image* sp_yes = nullptr;
    const Sprite* usualYesSprite = nullptr;
    Text* lb_yes = nullptr;
    Text* lb_no = nullptr;
    Option option_;
};

}  // namespace vorak
