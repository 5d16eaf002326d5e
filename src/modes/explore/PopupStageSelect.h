// One stage at one of its three difficulties, with the button that starts the run.
#pragma once

#include <vector>

#include "foundation/GameTypes.h"
#include "tables/world/RegionCsv.h"
#include "ui/popups/Popup.h"

namespace vorak {

// Forward declarations are enough for these three because the header only holds pointers to them;
// the source file needs the full types to use them.
class Image;
class StageCharacterRewardContent;
class Text;

class PopupStageSelect : public PopupOf<PopupStageSelect> {
public:
    enum class LockState {
        Open,
        // Normal has not got far enough for this difficulty.
        Lock_Stage,
        // The stage before has not been cleared at this difficulty.
        Lock_BeforeStage,
    };

    // Popup's own Show is made private further down, so callers outside the class have to pass a
    // stage id. StageContent calls this on a click, once it knows that the stage is not locked.
    void Show(int stageId);
    void RefreshStamina();

    void OnClick_Difficulty(int difficulty);
    void OnClick_Content();
    void OnClick_StaminaRefill();
    void OnClick_StageSkillInfo();
    void OnClick_Rank();

    // Public, unlike the other nodes, so code outside the class can reach the button, and could
    // also reassign it.
    Node* tr_ButtonStart = nullptr;

protected:
    void Awake() override;

private:
    using Popup::Show;

    int OpeningStage(int difficulty) const;
    // Takes the difficulty as an argument, so it can be asked about one that is not currently
    // selected.
    LockState GetLockState(int difficulty) const;
    int StageSkillId() const;
    void Refresh(int difficulty);
    void RefreshScenery();
    void RefreshLock();
    void Refresh_StageSkill();
    void RefreshCharacterReward();
    void OfferStamina(const std::string& reason);
    void Del_DungeonEnter();

    // Held by value, which is why RegionCsv.h is included here and not forward declared.
    RegionCsv::Data data;
    int currentDiffculty = Difficulty::Normal;

    Image* sp_BG = nullptr;
    Image* sp_MonsterBG = nullptr;
    Image* sp_StartButton = nullptr;
    Image* sp_StageSkillIcon = nullptr;
    std::vector<Image*> li_Star;
    std::vector<Image*> li_Button;
    Text* tx_Title = nullptr;
    Text* tx_Point = nullptr;
    Text* tx_LockDesc = nullptr;
    Text* tx_StaminaCost = nullptr;
    Text* tx_Stamina = nullptr;
    Text* tx_Stamina_Timer = nullptr;
    Text* tx_CharacterRewardDesc = nullptr;
    Text* tx_RankingButton = nullptr;
    Node* tr_SelectLine = nullptr;
    Node* go_Lock = nullptr;
    Node* go_StaminaBuy = nullptr;
    Node* go_StageSkill = nullptr;
    StageCharacterRewardContent* characterRewardContent = nullptr;
};

}  // namespace vorak
