// Where the first-run tutorial stands. The game's own controls report here what the player did; TutorialManager, far
// above, draws each step that is entered.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/Signal.h"

namespace vorak {

// In playing order. The numbers go to analytics.
enum class TutorialStep {
    Clear = -1,
    Start,
    Click_Explore,
    Wait_WorldMapPopup,
    Click_Stage_1,
    Wait_EndterDungeonPopup,
    Click_EnterDungeon,
    Wait_StartTransition,
    Wait_Transition,
    Wait_IngameReady,
    CardDraw_Infomation,
    CardInfomation,
    UserInfomation,
    UseSkill_1,
    WaitSkill_1,
    UseSkill_2,
    WaitSkill_2,
    SkipInfomation,
    WaitSkip,
    UseSkill_3,
    WaitSkill_3,
    UseSkill_4,
    WaitSkill_4,
    TurnEnd,
    WaitMonsterTurn,
    UseSkill_5,
    WaitSkill_5,
    ConditionInfomation,
    ConditionInfomation_End,
    UseSkill_6,
    WaitSkill_6,
    SelectRelicInfomation,
    SelectRelic,
    Wait_StartTransition_2,
    Wait_Transition_2,
    Wait_IngameReady_2,
    TargetInfomation,
    ChangeTarget,
    WaitChangeTarget,
    UseSkill_7,
    WaitSkill_7,
    UserPlayInfomation,
    UserPlay,
    ReturnLobby,
    TouchOptionMenu,
    WaitOptionMenuPopup,
    TouchPostbox,
    WaitOpenPostboxPopup,
    TakePost,
    RewardGet,
    ClosePostBox,
    TouchSquad,
    SquadDesc,
    SquadInfomation,
    TouchNewCharacter,
    WaitUpgradePopup,
    TouchUpgrade,
    TouchUpgradeConfirm,
    UpgradeWait,
    TouchChange,
    WaitCharacterChangePopup,
    TouchOutCharacter,
    TouchChangeConfirm,
    WaitCharacterChange,
    EndTutorial,
    SendEnd,
};

class TutorialSteps {
public:
    // Enters the following step if `checkStep` is the current one of a playing tutorial. Safe to call at any time.
    static bool Next(TutorialStep checkStep);
    // For an action that completes any of several steps: at most one of them advances.
    static bool Next(std::initializer_list<TutorialStep> checkSteps);
    static bool IsAt(TutorialStep checkStep) { return isTutorialPlaying && step == checkStep; }
    static std::string_view NameOf(TutorialStep named);

    static inline bool isTutorialPlaying = false;
    static inline TutorialStep step = TutorialStep::Start;
    static inline Signal<TutorialStep> entered;
};

}  // namespace vorak
