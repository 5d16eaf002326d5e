/*
 * Turns a tutorial step into what the overlay shows and, for a step that passes by itself, into
 * its length in seconds. DrawTutorialStep wraps the overlay in a Script, which picks one of three
 * switches by the step's place in the enum and there sets text, lit control, hole and pointer. The
 * controls are looked up in the live screens at the moment of drawing, so the screen a step points
 * into has to be open by then. Nothing here takes down what an earlier step put up, which is why
 * the overlay has to be reset first.
 */
#include "app/tutorial/TutorialScript.h"

#include "app/tutorial/TutorialUI.h"
#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/hand/SkillContent_Hand.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/hud/SkillDescUI.h"
#include "battle/units/MonsterUnit.h"
#include "battle/units/MonsterUnitManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/account/PopupLobbyMenu.h"
#include "lobby/home/MainUI.h"
#include "lobby/mail/PopupPostBox.h"
#include "lobby/squad/PopupCharacterInfo.h"
#include "lobby/squad/SquadUI.h"
#include "modes/explore/PopupStageSelect.h"
#include "modes/explore/PopupWorldMap.h"
#include "modes/shared/PopupStageEvent.h"
#include "roster/CharacterContent.h"
#include "roster/PopupCharacterChange.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

using enum TutorialStep;

// Seconds. The wait steps named after a popup share it in WaitOf.
constexpr float popupWaitTime = 0.7f;
// Wished heights of the text box, counted from the middle of the screen with up as positive. The
// overlay may shift the box when something it must not hide is there.
constexpr float kOverHand = 150;
constexpr float kUnderMonsters = -190;
constexpr Vec2 kHandSize{668, 300};
constexpr auto kTopRight = "top_right";
constexpr auto kTopLeft = "top_left";

// Counts from 0, so the hand must hold more than `index` cards when the step is drawn.
Node* HandCard(std::size_t index) {
    return IngameManager::Instance().skillSelectUI->li_Content.at(index)->GetNode();
}

MonsterUnit& FirstEnemy() {
    return *IngameManager::Instance().monsterUnitManager->GetEnemy().at(0);
}

// Lives for one call of DrawTutorialStep and keeps only a reference to the overlay. Whatever has
// to outlast the drawing is stored in the overlay itself.
class Script {
public:
    explicit Script(TutorialUI& ui) : ui_(ui) {}

    // The comparisons rest on the order of the enum. A new step has to stand in the stretch whose
    // switch handles it; elsewhere it would reach that switch's default and show nothing.
    void Draw(TutorialStep step) const {
        if (step <= Click_EnterDungeon) return DrawWayToBattle(step);
        if (step <= UserPlay) return DrawBattle(step);
        DrawLobby(step);
    }

private:
    void DrawWayToBattle(TutorialStep step) const;
    void DrawBattle(TutorialStep step) const;
    void DrawLobby(TutorialStep step) const;

    void Say(int text, float y = 0) const { ui_.SetTextBox(y, Format("TUTORIAL_DESC_{0}", text)); }
    // For steps without a control to press. The flag makes a touch anywhere on the overlay move
    // on, and it also brings up the arrow; ResetUI clears it for the next step.
    void SayUntilTouched(int text, float y = 0) const {
        Say(text, y);
        ui_.isTouchNext = true;
    }
    // Lifts the control itself above the cover, so the tap lands on the real control and sets off
    // its usual action.
    void AskForTap(Node* control, Vec2 offset = {}, const char* animation = kTopRight) const {
        ui_.SetHighLight(control);
        ui_.SetPinger(animation, control, offset);
    }
    // Leaves the control where it is and puts the overlay's own button over it. The control never
    // gets that tap, so a step drawn this way needs its action in TutorialUI::OnClick_HoleButton.
    void AskForTapThroughHole(Node* control, Vec2 offset) const {
        ui_.SetHoleButton(control);
        ui_.SetPinger(kTopRight, control, offset);
    }
    void AskForCard(int text, std::size_t index) const {
        Say(text, kOverHand);
        AskForTap(HandCard(index), {40, 0}, "drag");
    }
    // Korean has its own pictures, as "tuto_1_kr" beside "tuto_1"; all other languages share the
    // plain name.
    static void ShowPicture(Node* page, Image* picture, const std::string& name) {
        const bool isKorean = LanguageCsv::currentLanguage == SystemLanguage::Korean;
        picture->SetSprite(SpriteManager::Instance().LoadTexture("Tutorial", isKorean ? name + "_kr" : name));
        page->SetActive(true);
    }

    TutorialUI& ui_;
};

void Script::DrawWayToBattle(TutorialStep step) const {
    switch (step) {
        case Start: return SayUntilTouched(1);
        case Click_Explore: Say(2, -255); return AskForTap(LobbySceneManager::Instance().mainUI->tr_Dungeon);
        case Click_Stage_1: Say(3); return AskForTap(PopupWorldMap::Instance().GetStageContent(0, 0));
        case Click_EnterDungeon: return AskForTap(PopupStageSelect::Instance().tr_ButtonStart);
        default: return ui_.HideMain();
    }
}

void Script::DrawBattle(TutorialStep step) const {
    const auto battle = IngameManager::Existing();
    switch (step) {
        // Centred on the second card but as large as kHandSize, so the hole takes in more than
        // that card.
        case CardDraw_Infomation: SayUntilTouched(4); return ui_.SetHole(HandCard(1), kHandSize);
        case CardInfomation: return ShowPicture(ui_.go_CommandInfo, ui_.sp_CommandInfo, "tuto_1");
        case UserInfomation: return ui_.go_UserInfo->SetActive(true);
        case UseSkill_1: return AskForCard(5, 0);
        case UseSkill_2: return AskForCard(6, 1);
        case SkipInfomation: Say(7, kOverHand); return AskForTap(battle->skillSelectUI->btn_Skip->GetNode(), {20, 0});
        case UseSkill_3: return AskForCard(8, 0);
        // Two places are marked at once: the pointer and the light are on the card, the hole is
        // over the first enemy.
        case UseSkill_4:
            AskForCard(9, 0);
            // The icon and the figure beside it.
            return ui_.SetHole(FirstEnemy().GetNode()->Require("Intention/sp_Icon"), Vec2{130, 80}, {22, 0});
        // No pointer here: the turn-end control is lit while the hole shows the cards.
        case TurnEnd:
            Say(10);
            ui_.SetHighLight(battle->skillSelectUI->go_TurnEnd);
            return ui_.SetHole(HandCard(1), kHandSize);
        case UseSkill_5: return AskForCard(11, 0);
        case ConditionInfomation:
            Say(12, kOverHand);
            // One touch area serves the monster and its bar, so they are lit together.
            ui_.SetHighLight(FirstEnemy().GetNode());
            return ui_.SetPinger(kTopRight, FirstEnemy().GetNode()->Require("hpBar"));
        case ConditionInfomation_End:
            SayUntilTouched(13, kOverHand);
            return ui_.SetHighLight(battle->monsterDescUI->GetNode());
        // The step before lit the monster's description and left it open, so it is closed before
        // the card is asked for.
        case UseSkill_6: battle->monsterDescUI->Hide(); return AskForCard(14, 0);
        case SelectRelicInfomation: return SayUntilTouched(15);
        case SelectRelic: return AskForTap(PopupStageEvent::Instance().GetNode()->Require("Offer1"), {0, -20});
        case TargetInfomation:
            SayUntilTouched(16, -25);
            return ui_.SetHole(battle->skillEffectUI->GetNode()->Require("AreaAttackPos"), Vec2{350, 540}, {0, 30});
        case ChangeTarget:
            // Clear of both monsters, where the last step's words were.
            Say(27, kUnderMonsters);
            ui_.SetHighLight(FirstEnemy().GetNode());
            return ui_.SetPinger(kTopRight, FirstEnemy().hitPoint);
        case UseSkill_7: return AskForCard(17, 1);
        case UserPlayInfomation: return SayUntilTouched(18);
        // Hide switches the whole overlay off, so touches reach the game again. The default below
        // keeps them blocked.
        case Wait_Transition:
        case Wait_Transition_2:
        case UserPlay: return ui_.Hide();
        default: return ui_.HideMain();
    }
}

void Script::DrawLobby(TutorialStep step) const {
    const auto lobby = LobbySceneManager::Existing();
    switch (step) {
        case TouchOptionMenu: Say(19); return AskForTap(lobby->tr_Option, {-10, -10}, kTopLeft);
        case TouchPostbox: return AskForTap(PopupLobbyMenu::Instance().tr_Postbox, {-10, -10}, kTopLeft);
        case TakePost: {
            // The row's other button would open a popup under the cover.
            const PostBoxContent& row = PopupPostBox::Instance().li_Content.at(0);
            ui_.SetHole(row.GetNode());
            return AskForTap(row.tr_Button, {10, 0});
        }
        case RewardGet: return ui_.Hide();
        case ClosePostBox: Say(20); return AskForTap(PopupPostBox::Instance().tr_Close, {-10, -10}, kTopLeft);
        case TouchSquad: return AskForTapThroughHole(lobby->tr_Squad, {10, 20});
        case SquadDesc: return SayUntilTouched(21);
        case SquadInfomation: return ShowPicture(ui_.go_SquadInfo, ui_.sp_SquadInfo, "tuto_3");
        // The cell is looked for before any text or pointer is set. Without it the step could not
        // be completed, so a missing cell raises an error instead of asking for an impossible tap.
        case TouchNewCharacter: {
            auto* squad = lobby->squadUI->GetNode()->As<SquadUI>();
            squad->SetScroll_HaveCharacter();
            const CharacterContent* cell = squad->GetChracterContent(TutorialUI::kNewCharacter);
            if (!cell) throw std::runtime_error("the squad page lacks the tutorial's hero");
            Say(22);
            return AskForTapThroughHole(cell->GetNode(), {30, -50});
        }
        case TouchUpgrade: Say(23); return AskForTap(PopupCharacterInfo::Instance().go_ButtonRight, {30, 0});
        // Points at the same button as TouchUpgrade, this time with the hole around the stats.
        case TouchUpgradeConfirm:
            Say(24);
            ui_.SetHole(PopupCharacterInfo::Instance().tr_Stat);
            return AskForTap(PopupCharacterInfo::Instance().go_ButtonRight, {30, 0});
        case TouchChange: Say(25); return AskForTap(PopupCharacterInfo::Instance().go_ButtonLeft, {30, 0});
        case TouchOutCharacter:
            return AskForTap(PopupCharacterChange::Instance().li_CharacterContent.at(1)->GetNode(), {30, -50});
        // The cover goes without a hole taking its place, so the whole popup is seen undimmed
        // while its button is lit.
        case TouchChangeConfirm:
            ui_.SetHoleOverScreen();
            return AskForTap(PopupCharacterChange::Instance().sp_Button->GetNode(), {30, 0});
        case EndTutorial: return SayUntilTouched(26);
        default: return ui_.HideMain();
    }
}

// No value means that the step lasts until the player or the game moves it on. All steps listed
// here fall to a default in Script's switches, so the overlay is unseen but still takes touches
// while the time runs.
std::optional<float> WaitOf(TutorialStep step) {
    switch (step) {
        case Wait_WorldMapPopup:
        case Wait_EndterDungeonPopup:
        case WaitOptionMenuPopup:
        case WaitOpenPostboxPopup:
        case WaitUpgradePopup:
        case WaitCharacterChangePopup: return popupWaitTime;
        case WaitSkill_4:
        case WaitChangeTarget: return 1.5f;
        case WaitCharacterChange: return 2;
        case UpgradeWait: return 3;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<float> DrawTutorialStep(TutorialUI& ui, TutorialStep step) {
    Script(ui).Draw(step);
    return WaitOf(step);
}

}  // namespace vorak
