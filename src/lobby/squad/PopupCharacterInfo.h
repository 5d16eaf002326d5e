// One character in detail. Here the player levels it up, makes it leader, and starts a swap or an awakening.
#pragma once

#include <vector>

#include "player/Status.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class PlayerCharacter;
class SkeletonView;
class SquadCardContent;
class StatTexts;
class Text;
class UISlider;

class PopupCharacterInfo : public PopupOf<PopupCharacterInfo> {
public:
    // Upgrade: a level-up awaits its confirmation. Lock: the character is not owned, or the level-up is on its way.
    enum class State { Normal, Upgrade, Lock };
    enum class UpgradeState { Normal, Lock_Gold, Lock_Exp, Lock_Max };

    void Show(CharacterPtr newData, bool isLock);
    void Refresh();
    void SetState(State newState);

    void OnClick_Left();
    void OnClick_Right();
    void OnClick_LeaderSkill();
    void OnClick_ShowAwakenModel();
    void OnClick_ChangeProfile();

    // The request for a new leader is about to be sent.
    static inline Signal<> leaderChosen;
    static inline Signal<CharacterPtr> profileSwitched;

    // What the tutorial points at.
    Node* go_ButtonLeft = nullptr;
    Node* go_ButtonRight = nullptr;
    Node* tr_Stat = nullptr;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void RefreshLevel();
    void RefreshStat();
    void RefreshButtons();
    void RefreshAwakenLine();
    void RefreshModelToggle();

    int UpgradeCost() const;
    UpgradeState GetUpgradeState() const;
    Status NextLevelGain() const;
    void Del_LevelUp(const Status& gain, int playerExp);
    void ShowStrengthening(const Status& gain);
    void FlyPlayerExp(int playerExp) const;

    State state = State::Normal;
    CharacterPtr data;
    bool isLockCharacter = false;
    bool isShowAwakenCharacter = false;

    PlayerCharacter* character = nullptr;
    Image* sp_BG = nullptr;
    Text* tx_Grade = nullptr;
    Image* sp_Name = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_Level = nullptr;
    UISlider* sl_Exp = nullptr;
    Node* go_Arrow = nullptr;
    Text* tx_ExpReward = nullptr;
    StatTexts* stats = nullptr;
    Text* tx_StatType = nullptr;
    Text* tx_AwakenSkillName = nullptr;
    Text* tx_AwakenDesc = nullptr;
    Image* sp_LeaderSkillButton = nullptr;
    Image* sp_AwakenLevel = nullptr;
    Node* go_ShowAwakenModel = nullptr;
    Text* tx_ShowAwakenModel = nullptr;
    std::vector<SquadCardContent*> li_Card;
    Node* go_ProfileButton = nullptr;
    Node* levelUpTextPos = nullptr;
    // Over hit points, attack and defence.
    std::vector<SkeletonView*> spine_Strengthen;
};

}  // namespace vorak
