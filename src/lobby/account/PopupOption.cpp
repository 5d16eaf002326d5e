/*
 * Shows and changes the player's settings, opens the support and terms pages, and signs the player
 * out or deletes the account. The switches work directly on the fields of
 * OptionManager::optionData, and Refresh redraws them from there. Changing the language loads the
 * lobby again, while logout and withdrawal both end in ResetLogin, which goes back to the login
 * scene. Those two ask for confirmation first.
 */
#include "lobby/account/PopupOption.h"

#include <fmt/format.h>

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "player/DungeonManager.h"
#include "player/OptionManager.h"
#include "services/FirebaseManager.h"
#include "ui/PublicFunction.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupYesNo.h"
#include "ui/widgets/OnOffSwitch.h"

namespace vorak {
namespace {

// Written by ResetLogin in place of a channel type, to record that no channel is chosen.
constexpr int kNoChannel = -1;

std::string LanguageName(int language) {
    // The key is built from the language's number, so 23 looks up LANGUAGE_23. Each language on
    // offer needs such a text.
    return LanguageCsv::GetString(fmt::format("LANGUAGE_{}", language));
}

bool IsKorean() {
    return LanguageCsv::currentLanguage == SystemLanguage::Korean;
}

}  // namespace

VORAK_COMPONENT(LanguageSelectIcon);

void LanguageSelectIcon::Configure(const Attributes& attributes) {
    language = attributes.GetInt("language", language);
}

void LanguageSelectIcon::Awake() {
    sp_Icon = GetNode()->As<Image>();
    Bind<Text>("Label")->SetText(LanguageName(language));
    // The handler is static, so the icon needs no pointer to the popup that holds it.
    GetNode()->As<Button>()->SetOnClick([this] { PopupOption::OnClick_SetLanguge(language); });
}

void LanguageSelectIcon::SetIcon() {
    sp_Icon->SetSprite(OnOffSprite(language == LanguageCsv::currentLanguage));
}

VORAK_COMPONENT(PopupCredit);
VORAK_COMPONENT(PopupOption);

void PopupOption::Awake() {
    AddSwitch("BGM", OptionManager::optionData.isBGM);
    AddSwitch("EFX", OptionManager::optionData.isEFX);
    AddSwitch("Alarm", OptionManager::optionData.isAlarm);
    tx_Language = Bind<Text>("Language/Label");
    tx_Version = Bind<Text>("tx_Version");
    go_LanguagePanel = Bind("go_LanguagePanel");
    go_CheatButton = Bind("go_CheatButton");
    li_LanguageSelect = BindChildren<LanguageSelectIcon>("Languages");

    OnClick("Language", &PopupOption::OnClick_Language);
    OnClick("HideLanguages", &PopupOption::OnClick_HideLanguagePanel);
    OnClick("Credits", &PopupOption::OnClick_ProductionTeam);
    OnClick("Service", OnClick_Service);
    OnClick("Inquiry", OnClick_Inquiry);
    OnClick("Logout", OnClick_Logout);
    OnClick("Withdrawal", OnClick_Withdrawal);
    OnClick("go_CheatButton", OnClick_DebugMode);
}

// The switch keeps the option's address and the click handler a reference to the same field, so
// the field must outlive this popup. A copy would leave the real setting untouched.
void PopupOption::AddSwitch(const std::string& name, bool& option) {
    switches_.push_back({&option, Bind<Image>(name), Bind<Text>(name + "/Label")});
    OnClick(name, [this, &option] {
        FlipOption(option);
        // All switches are redrawn from the options, so what is shown follows the stored values
        // and not the tap.
        Refresh();
    });
}

void PopupOption::Show() {
    Popup::Show();
    // The language panel may have been left open last time, so each opening starts with it closed.
    go_LanguagePanel->SetActive(false);
    go_CheatButton->SetActive(BuildSetting::isUseDebugButton);
    Refresh();
}

void PopupOption::Refresh() {
    for (const Switch& item : switches_) SetOnOffButton(*item.isOn, *item.label, *item.image);
    tx_Language->SetText(LanguageName(LanguageCsv::currentLanguage));
    tx_Version->SetText(PublicFunction::GetBuildInfo());
}

void PopupOption::SetOnOffButton(bool isOn, Text& label, Image& image) {
    ShowOnOff(isOn, label, image);
}

void PopupOption::OnClick_Language() {
    PlayTouchSound();
    go_LanguagePanel->SetActive(true);
    // The marks are set at each opening of the panel, by comparing each icon's language with the
    // current one.
    for (LanguageSelectIcon* icon : li_LanguageSelect) icon->SetIcon();
}

void PopupOption::OnClick_HideLanguagePanel() {
    PlayTouchSound();
    go_LanguagePanel->SetActive(false);
}

void PopupOption::OnClick_SetLanguge(int type) {
    PlayTouchSound();
    // The language is set before the scene loads, because the new lobby reads its texts while it
    // is being built.
    LanguageCsv::SetLanguage(type);
    SceneLoadManager::Instance().LoadScene(SceneType::Lobby);
}

void PopupOption::OnClick_Service() {
    PlayTouchSound();
    // Korean players get the Korean terms; every other language gets the English page.
    Device::OpenURL(Settings::GetString("links.termsHost") + (IsKorean() ? "/termskr.php" : "/termskr_en.php"));
}

void PopupOption::OnClick_Inquiry() {
    PlayTouchSound();
    // The form takes its language as a number: 1 for Korean, 2 for any other. Host and game number
    // come from the settings.
    Device::OpenURL(fmt::format("{}/faq/email.do?languageSeq={}&gameSeq={}", Settings::GetString("links.inquiryHost"),
                                IsKorean() ? 1 : 2, Settings::GetInt("links.inquiryGameNumber")));
}

void PopupOption::OnClick_ProductionTeam() {
    OnClick_Hide();
    PopupCredit::Instance().Show();
}

void PopupOption::OnClick_Logout() {
    PlayTouchSound();
    PopupYesNo::Instance().Show_OkCancelAlarm(LanguageCsv::GetString("LOGOUT_DESC"), Logout);
}

void PopupOption::OnClick_Withdrawal() {
    PlayTouchSound();
    // The warning stands in red, set apart from the description by blank lines, so that it is not
    // overlooked.
    PopupYesNo::Instance().Show_OkCancelAlarm(
        fmt::format("{}\n\n\n\n<color=#FF0000>{}</color>\n", LanguageCsv::GetString("WITHDRAWAL_DESC"),
                    LanguageCsv::GetString("WITHDRAWAL_WARNING")),
        Withdrawal, true);
}

void PopupOption::OnClick_DebugMode() {
    // The scene is loaded again from the login, so that everything after it starts under the new
    // mode.
    BuildSetting::isUseDebugMode = !BuildSetting::isUseDebugMode;
    SceneLoadManager::Instance().LoadScene(SceneType::Login);
}

void PopupOption::Logout() {
    FirebaseManager::Instance().SignOut();
    ResetLogin();
}

void PopupOption::Withdrawal() {
    // ResetLogin is handed over as the callback, so the local login data stays in place until the
    // request calls it. Logout, by contrast, resets at once.
    NetWithdrawal::Request(ResetLogin);
}

void PopupOption::ResetLogin() {
    // The region and the channel are cleared before the login scene loads, so that it does not
    // start from the previous account's choices.
    DungeonManager::SaveLastPlayRegionType(DungeonManager::kNoRegion);
    Preferences::SetInt("channelType", kNoChannel);
    Preferences::SetString("channelId", "");
    SceneLoadManager::Instance().LoadScene(SceneType::Login);
}

}  // namespace vorak
