/*
 * Moves the tutorial forward one step at a time and announces each move through `entered`. Callers
 * name the step they believe they complete, so a report that comes late, early or outside the
 * tutorial changes nothing.
 */
#include "ui/TutorialSteps.h"

#include <algorithm>
#include <array>

namespace vorak {

bool TutorialSteps::Next(TutorialStep checkStep) {
    if (!IsAt(checkStep)) return false;
    step = static_cast<TutorialStep>(static_cast<int>(checkStep) + 1);
    // The step is stored before the signal goes out, so a listener that asks IsAt already sees the
    // new one.
    entered.Emit(step);
    return true;
}

bool TutorialSteps::Next(std::initializer_list<TutorialStep> checkSteps) {
    // any_of stops at the first success. Given steps 12 and 13 while at 12, it enters 13 and does
    // not go on to 14.
    return std::ranges::any_of(checkSteps, [](TutorialStep checkStep) { return Next(checkStep); });
}

std::string_view TutorialSteps::NameOf(TutorialStep named) {
    // clang-format off
    static constexpr std::array kNames{
        "Start", "Click_Explore", "Wait_WorldMapPopup", "Click_Stage_1", "Wait_EndterDungeonPopup",
        "Click_EnterDungeon", "Wait_StartTransition", "Wait_Transition", "Wait_IngameReady", "CardDraw_Infomation",
        "CardInfomation", "UserInfomation", "UseSkill_1", "WaitSkill_1", "UseSkill_2", "WaitSkill_2",
        "SkipInfomation", "WaitSkip", "UseSkill_3", "WaitSkill_3", "UseSkill_4", "WaitSkill_4", "TurnEnd",
        "WaitMonsterTurn", "UseSkill_5", "WaitSkill_5", "ConditionInfomation", "ConditionInfomation_End",
        "UseSkill_6", "WaitSkill_6", "SelectRelicInfomation", "SelectRelic", "Wait_StartTransition_2",
        "Wait_Transition_2", "Wait_IngameReady_2", "TargetInfomation", "ChangeTarget", "WaitChangeTarget",
        "UseSkill_7", "WaitSkill_7", "UserPlayInfomation", "UserPlay", "ReturnLobby", "TouchOptionMenu",
        "WaitOptionMenuPopup", "TouchPostbox", "WaitOpenPostboxPopup", "TakePost", "RewardGet", "ClosePostBox",
        "TouchSquad", "SquadDesc", "SquadInfomation", "TouchNewCharacter", "WaitUpgradePopup", "TouchUpgrade",
        "TouchUpgradeConfirm", "UpgradeWait", "TouchChange", "WaitCharacterChangePopup", "TouchOutCharacter",
        "TouchChangeConfirm", "WaitCharacterChange", "EndTutorial", "SendEnd"};
    // clang-format on
    static_assert(kNames.size() == static_cast<std::size_t>(TutorialStep::SendEnd) + 1);
    // Clear is -1, which has no place in the array and would make at() throw.
    return named == TutorialStep::Clear ? "Clear" : kNames.at(static_cast<std::size_t>(named));
}

}  // namespace vorak
