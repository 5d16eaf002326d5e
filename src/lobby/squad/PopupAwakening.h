// A character's next awakening step: what it needs, what it gives, and the button that takes it.
#pragma once

#include <vector>

#include <tsl/ordered_map.h>

#include "player/Status.h"
#include "ui/popups/Popup.h"

namespace vorak {

class AwakenSkillView;
class FadeGroup;
class Image;
class StatTexts;
class Text;

class PopupAwakening : public PopupOf<PopupAwakening> {
public:
    // Preview: it shows the highest awakening level.
    enum class UpgradeState { Normal, Lock_Gold, Lock_Level, Lock_Rune, Lock_Max, Preview };

    void Show(CharacterPtr newData);
    void Refresh();
    void OnClick_Upgrade();
    void OnClick_Preview();

    static inline Signal<> awakened;

protected:
    void Awake() override;

private:
    using Popup::Show;

    UpgradeState GetUpgradeState() const;
    bool ShowsCost() const { return upgradeState != UpgradeState::Lock_Max && upgradeState != UpgradeState::Preview; }
    void RefreshPortrait();
    void RefreshLevelCheck();
    void RefreshStat();
    void RefreshButton();
    void RefreshRune();
    void Del_Awakening();

    UpgradeState upgradeState = UpgradeState::Normal;
    CharacterPtr data;
    // Null when there is no further step.
    CharacterPtr nextLevelData;
    tsl::ordered_map<int, int> dic_NeedGoods;
    bool isPreview = false;
    Status gain_;

    Node* portrait = nullptr;
    Image* sp_AwakenLevel = nullptr;
    AwakenSkillView* skills = nullptr;
    StatTexts* stats = nullptr;
    Node* go_Runes = nullptr;
    // In the order of the runes' goods ids.
    std::vector<Text*> li_RuneText;
    Node* go_Button_Upgrade = nullptr;
    Node* go_Button_Preview = nullptr;
    Text* tx_NeedCharacterLevel = nullptr;
    Node* levelUpTextPos = nullptr;
};

// The banner after a step. It fades away by itself.
class PopupAwakenComplete : public PopupOf<PopupAwakenComplete> {
public:
    void Show() override;

protected:
    void Awake() override;

private:
    FadeGroup* cg = nullptr;
};

}  // namespace vorak
