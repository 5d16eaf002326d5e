/*
 * Takes a nickname from the input field, checks it, asks for confirmation and sends it to the
 * server. Each edit refreshes inputName, the trimmed text that the later steps check, show and
 * send. Button and keyboard both lead to OnClick_ChagneName, then to ChangeName once the player
 * agrees. The popup closes and runs the caller's callback only after the request reports success.
 */
#include "lobby/account/PopupChangeName.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/mobile/Mobile.h"
#include "player/GoodsManager.h"
#include "player/RewardManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/ProhibitedWordCsv.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

constexpr const char* kConfirmSound = "snd_id_confirm";

}  // namespace

VORAK_COMPONENT(PopupChangeName);

void PopupChangeName::Awake() {
    inputField = Bind<InputField>("inputField");
    btn = Bind<Button>("Confirm");
    Listen(inputField->changed, [this](const std::string&) { RefreshButton(); });
    Listen(inputField->submitted, [this](const std::string&) { OnClick_ChagneName(); });
    // The answer releases the guard set in ChangeName, so the player can try again if the name was
    // refused.
    Listen(NetChangeName::answered, [this] { isPressNameChange = false; });
    OnClick("Confirm", &PopupChangeName::OnClick_ChagneName);
}

void PopupChangeName::Show(bool isFirst, Del_Void onChanged) {
    del = std::move(onChanged);
    isFirstName = isFirst;
    inputField->SetText("");

    // A first name cannot be skipped, so both ways out, the back button and the close button, are
    // switched off together.
    isBackButtonClose = !isFirst;
    Bind("Close")->SetActive(!isFirst);
    Bind<Text>("Title")->SetText(LanguageCsv::GetString(isFirst ? "CHANGE_NAME_FIRST" : "CHANGE_NAME"));
    Bind<Text>("tx_Desc")->SetText(LanguageCsv::GetString(isFirst ? "CHANGE_NAME_DESC_FIRST" : "CHANGE_NAME_DESC"));
    Bind<Text>("Confirm/Label")
        ->SetText(isFirst ? LanguageCsv::GetString("CONFIRM")
                          : RewardManager::GetGoodsIconValue(Goods::Ruby, GlobalCsv::GetInt("CHANGE_NAME_COST")));
    RefreshButton();
    // This is the inherited Show without arguments, which the class keeps private so that callers
    // have to say which kind of naming it is.
    Show();
    inputField->Focus();
}

void PopupChangeName::RefreshButton() {
    // Spaces around the name do not count: "  Fox " becomes "Fox", and a field of spaces alone is
    // empty and leaves the button grey.
    inputName = Strings::Trim(inputField->GetText());
    btn->SetInteractable(!inputName.empty());
    btn->GetNode()->As<Image>()->SetSprite(inputName.empty() ? "btn_gray" : "btn_red");
}

// The checks run in order and the first that fails gives the message, so a player short of rubies
// hears of that before any fault in the name. A first name skips the ruby check because it is
// free.
std::optional<std::string> PopupChangeName::Objection() const {
    if (!isFirstName && GoodsManager::dic_Goods.at(Goods::Ruby) < GlobalCsv::GetInt("CHANGE_NAME_COST")) {
        return LanguageCsv::GetString("LACK_RUBY");
    }
    if (!SubUtil::NickNameCheck(inputName)) return LanguageCsv::GetString("NAME_WRONG_WORD");
    if (ProhibitedWordCsv::FindWord(inputName)) return LanguageCsv::GetString("NAME_PROHIBITED_DESC");

    // Every allowed character is one UTF-16 unit.
    const auto length = std::ssize(Strings::Decode(inputName));
    // Both limits are allowed lengths themselves. With limits of 2 and 8, names of 2 and 8
    // characters pass, while 1 and 9 are refused.
    const int min = GlobalCsv::GetInt("NAME_LENGTH_MIN");
    const int max = GlobalCsv::GetInt("NAME_LENGTH_MAX");
    if (length < min || length > max) return LanguageCsv::GetString("NAME_WRONG_LENGTH", min, max);
    if (inputName.starts_with("GM")) return LanguageCsv::GetString("NAME_WRONG_GM");
    return std::nullopt;
}

void PopupChangeName::OnClick_ChagneName() {
    // The keyboard's submit does not go through the button, so an empty name can arrive here even
    // while the button is disabled.
    if (inputName.empty()) return;
    PlayTouchSound();
    if (const auto objection = Objection()) return PopupCheck::Instance().Show(*objection, true);

    const std::string name = "<color=#FFFFFF>" + Text::Escape(inputName) + "</color>";
    const auto change = [this] { ChangeName(); };
    if (!isFirstName) {
        return PopupYesNo::Instance().Show_OkCancelAlarm(LanguageCsv::GetString("NAME_CHANGE_CONFIRM", name), change);
    }
    PopupYesNo::Instance().Show({
        .isShowWarning = true,
        .isShowTitle = true,
        .title = LanguageCsv::GetString("ALARM"),
        .desc = LanguageCsv::GetString("NAME_CHANGE_CONFIRM_FIRST", name),
        .yes = LanguageCsv::GetString("OK"),
        .no = LanguageCsv::GetString("CANCEL"),
        .yes_buttonSound = kConfirmSound,
        .del_Yes = change,
    });
}

void PopupChangeName::ChangeName() {
    // The flag is set and tested in one step, so a second confirmation before the answer sends no
    // second request.
    if (std::exchange(isPressNameChange, true)) return;
    SoundManager::Instance().PlayEFX(kConfirmSound);
    NetChangeName::Request(inputName, [this] { Del_NameChange(); });
}

void PopupChangeName::Del_NameChange() {
    // The popup is hidden before the callback, so whatever the callback opens is not closed along
    // with it. An empty callback is allowed.
    Hide();
    Mobile::analytics.LogEvent("NameRegistered", {});
    if (del) del();
}

}  // namespace vorak
