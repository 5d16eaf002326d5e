// The player's settings, the links to the terms and to support, and the ways out of the account.
#pragma once

#include <string>
#include <vector>

#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class Text;

// One language's button in the language panel. Attribute: language (a SystemLanguage code).
class LanguageSelectIcon : public Component {
public:
    // Marks it if its language is the current one.
    void SetIcon();

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    int language = 0;
    Image* sp_Icon = nullptr;
};

class PopupCredit : public PopupOf<PopupCredit> {};

class PopupOption : public PopupOf<PopupOption> {
public:
    void Show() override;
    // Loads the lobby anew, which redraws every text.
    static void OnClick_SetLanguge(int type);

protected:
    void Awake() override;

private:
    struct Switch {
        bool* isOn = nullptr;
        Image* image = nullptr;
        Text* label = nullptr;
    };

    void AddSwitch(const std::string& name, bool& option);
    void Refresh();
    static void SetOnOffButton(bool isOn, Text& label, Image& image);

    void OnClick_Language();
    void OnClick_HideLanguagePanel();
    void OnClick_ProductionTeam();
    static void OnClick_Service();
    static void OnClick_Inquiry();
    static void OnClick_Logout();
    static void OnClick_Withdrawal();
    static void OnClick_DebugMode();

    static void Logout();
    static void Withdrawal();
    static void ResetLogin();

    std::vector<Switch> switches_;
    Text* tx_Language = nullptr;
    Text* tx_Version = nullptr;
    Node* go_LanguagePanel = nullptr;
    Node* go_CheatButton = nullptr;
    std::vector<LanguageSelectIcon*> li_LanguageSelect;
};

}  // namespace vorak
