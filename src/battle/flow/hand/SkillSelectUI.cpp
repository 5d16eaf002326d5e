/*
 * Runs the card phase of a turn as a coroutine that looks at a state once per frame. Clicks and
 * played cards leave a new state behind; the loop in Show picks it up, awaits the work it stands
 * for, and ends at TurnEnd. The views follow the order of the player's hand: DrawSkill appends
 * views for cards that have none yet, and RemoveCard takes one out and slides the rest into the
 * gap. Init must come before Show, because it sets the slot count that places the cards.
 */
#include "battle/flow/hand/SkillSelectUI.h"

#include <array>

#include "battle/flow/IngameManager.h"
#include "battle/flow/hand/SkillContent_Hand.h"
#include "battle/flow/hud/SkillDescUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"
#include "ui/effects/EffectManager.h"

namespace vorak {
namespace {

// How long a card takes to come, to go or to close a gap.
constexpr float kMoveTime = 0.2f;

// While a played card or a skip works itself out, the hand ignores the finger, and shows it.
bool IsPlayingOut(SkillSelectUI::State state) {
    using enum SkillSelectUI::State;
    return state == Skip || state == UseReady || state == Use || state == ReDraw;
}

}  // namespace

VORAK_COMPONENT(SkillSelectUI);

void SkillSelectUI::Awake() {
    go_TurnEnd = Bind("TurnEnd");
    tx_TurnEnd = Bind<Text>("TurnEnd/Label");
    go_Chain = Bind("Chain");
    tr_Hand = Bind("Hand");
    tr_HandEffect = Bind("HandEffect");
    OnClick("TurnEnd", &SkillSelectUI::OnClick_TurnEnd);
}

void SkillSelectUI::Init() {
    SetActive(true);
    slotCount_ = GlobalCsv::GetInt("MAX_CARD");
    SetTurnSkipButton(false, false);
    go_Chain->SetActive(false);
    while (!li_Content.empty()) RemoveCard(li_Content.front());
    isCanUseCard = false;
}

// Places are counted from the full number of slots, not from the cards held, so a short hand fills
// from the left. With 5 slots the gap of 220 gives -440, -220, 0, 220 and 440.
float SkillSelectUI::SlotX(std::size_t index) const {
    return cardGap * (static_cast<float>(index) - static_cast<float>(slotCount_ - 1) / 2);
}

void SkillSelectUI::SetState(State state) {
    // Indexed by the enum's value, so the names must keep the order of State.
    static constexpr std::array kNames{"Normal", "Skip", "UseReady", "Use", "EndSelect", "ReDraw", "TurnEnd"};
    Log::Info(Format("스테이트 변경 : {0}", kNames.at(static_cast<std::size_t>(state))));
    currentState = state;
    // The card that is being played fades out as it is.
    const bool isWaiting = IsPlayingOut(state);
    for (SkillContent_Hand* view : li_Content) view->SetWaiting(isWaiting && view != selectSkill);
}

Routine SkillSelectUI::Show(Ref<PlayerUnit> player, Ref<MonsterUnitManager> monsters, Del_UseSkill useSkill,
                            std::function<bool()> isTimeOver) {
    using enum TutorialStep;
    playerUnit = player;
    playerUnit->UseCardReset();
    SetTurnSkipButton(false, true);
    go_Chain->SetActive(false);
    SetContentEffect(true);
    RefreshEffect();
    co_await Refill();
    RefreshContent();
    turnEndWait_ = static_cast<float>(GlobalCsv::GetInt("TURN_END_WAIT_TIME"));
    ShowTurnEndLabel();
    TutorialSteps::Next({Wait_IngameReady_2, WaitMonsterTurn, Wait_IngameReady});
    isCanUseCard = true;
    SetState(State::Normal);

    // Skip, Use and ReDraw await their work inside the switch and must leave with another state,
    // or the same work would run again on the next pass. UseReady does nothing here, so the loop
    // idles until some call changes the state.
    while (currentState != State::TurnEnd) {
        switch (currentState) {
            case State::Normal:
                if (isTimeOver()) EndSelect();
                break;
            case State::Skip: co_await Skip(monsters); break;
            case State::Use:
                co_await useSkill(useSkillData, playerUnit);
                co_await Refill();
                RefreshContent();
                TutorialSteps::Next({WaitSkill_7, WaitSkill_5, WaitSkill_3, WaitSkill_1});
                AfterAction(*monsters, isTimeOver());
                break;
            case State::EndSelect: CountDownToTurnEnd(); break;
            case State::ReDraw: co_await ReDraw(); break;
            case State::UseReady:
            case State::TurnEnd: break;
        }
        co_await NextFrame();
    }
    co_await EndTurn();
}

Routine SkillSelectUI::Skip(Ref<MonsterUnitManager> monsters) {
    skipped.Emit();
    Log::Info("카드 사용 스킵!");
    playerUnit->DecreaseActionPoint(1);
    co_await playerUnit->Skip();
    RefreshContent();
    AfterAction(*monsters, false);
    TutorialSteps::Next(TutorialStep::WaitSkip);
}

// A dead player or an empty field ends the turn at once, whatever action points are left, so the
// wait in EndSelect is passed over.
void SkillSelectUI::AfterAction(const MonsterUnitManager& monsters, bool timeOver) {
    if (playerUnit->CheckPlayerDead() || !monsters.CheckRemainMonster()) {
        SetState(State::TurnEnd);
    } else if (timeOver || playerUnit->actingPoint <= 0) {
        EndSelect();
    } else {
        SetState(State::Normal);
    }
}

// DropSkill(0) takes the leftmost view each time, because the rest move down one index. The old
// views must go before DrawSkill, which only adds views for hand positions beyond those already
// shown and would not replace them.
Routine SkillSelectUI::ReDraw() {
    Log::Info("카드 다시 뽑기!");
    while (!li_Content.empty()) co_await DropSkill(0);
    co_await WaitSeconds(kMoveTime);
    playerUnit->RefreshDeck();
    co_await DrawSkill();
    RefreshContent();
    SetState(State::Normal);
}

Routine SkillSelectUI::Refill() {
    playerUnit->DrawSkill();
    co_await DrawSkill();
}

void SkillSelectUI::EndSelect() {
    SetState(State::EndSelect);
    SetContentEffect(false);
    DeselectAllCard();
    IngameManager::Instance().playerDescUI->Hide();
    IngameManager::Instance().monsterDescUI->Hide();
    go_Chain->SetActive(true);
    SetTurnSkipButton(true, false);
}

// Called on each pass in EndSelect. Outside a versus mode nothing runs down, and the phase waits
// for the turn end button or another call that sets the state.
void SkillSelectUI::CountDownToTurnEnd() {
    isCanUseCard = false;
    if (!Battle::IsVersusMode()) return;
    ShowTurnEndLabel();
    turnEndWait_ -= Time::Delta();
    if (turnEndWait_ <= 0) SetState(State::TurnEnd);
}

// The cast drops the fraction: 4.9 seconds left reads 4, and the last second reads 0.
void SkillSelectUI::ShowTurnEndLabel() {
    const std::string label = LanguageCsv::GetString("TURNEND");
    tx_TurnEnd->SetText(Battle::IsVersusMode() ? Format("{0}\n{1}", label, static_cast<int>(turnEndWait_)) : label);
}

Routine SkillSelectUI::EndTurn() {
    isCanUseCard = false;
    DeselectAllCard();
    playerUnit->CheckEvaporation();
    // The index advances only past cards that stay. When index 1 of three is dropped, the view
    // from index 2 moves down to 1 and is looked at next; advancing would skip it.
    for (int index = 0; index < std::ssize(li_Content);) {
        const SkillContent_Hand* view = li_Content[static_cast<std::size_t>(index)];
        if (!view->data->CheckSubValue(SkillSubValueType::Evaporation)) {
            ++index;
            continue;
        }
        EffectManager::Instance().ShowEffect("Effect_Skill_oblivion", view->GetNode()->WorldPosition(), GetNode());
        co_await DropSkill(index);
    }
    co_await Refill();
    SetTurnSkipButton(false, false);
}

Routine SkillSelectUI::DrawSkill() {
    // A turn-start skill may draw before the first card phase has bound the player.
    PlayerUnit* owner = IngameManager::Instance().playerUnit;
    // Sizes are read anew on each pass, and views come one by one: three missing cards take 0.6
    // seconds.
    while (li_Content.size() < owner->li_Hand.size()) {
        auto* view = Templates::Instantiate<SkillContent_Hand>(SkillContent_Hand::kTemplate, tr_Hand);
        view->Init(this, owner->li_Hand[li_Content.size()], SlotX(li_Content.size()), owner);
        // SetState shades only the views that exist when it runs, so one added during a refill
        // takes its shade from the current state.
        view->SetWaiting(IsPlayingOut(currentState));
        view->Draw(kMoveTime);
        li_Content.push_back(view);
        co_await WaitSeconds(kMoveTime);
    }
}

Routine SkillSelectUI::DropSkill(int index) {
    if (index >= std::ssize(li_Content)) {
        Log::Warning("버릴 카드가 없음");
        co_return;
    }
    const Ref<SkillContent_Hand> view = li_Content.at(static_cast<std::size_t>(index));
    co_await WaitSeconds(view->Drop());
    // The Ref is empty if the view was destroyed during the wait, for example by Init clearing the
    // bar; it has then left the list already.
    if (view) RemoveCard(view);
}

void SkillSelectUI::RemoveCard(SkillContent_Hand* view) {
    IngameManager::Instance().playerDescUI->Hide();
    std::erase(li_Content, view);
    view->GetNode()->Destroy();
    for (std::size_t i = 0; i < li_Content.size(); ++i) li_Content[i]->MoveLeft({SlotX(i), fUpPos}, kMoveTime);
}

void SkillSelectUI::UseSkill(SkillContent_Hand* view) {
    // The skill is taken out first because RemoveCard destroys the view, and the state is set
    // last, once Show has something to play.
    useSkillData = view->data;
    RemoveCard(view);
    SetState(State::Use);
}

void SkillSelectUI::SetTurnSkipButton(bool isTurnEnd, bool isSkip) {
    go_TurnEnd->SetActive(isTurnEnd);
    btn_Skip->SetInteractable(isSkip);
}

void SkillSelectUI::SetContentEffect(bool isShown) {
    for (SkillContent_Hand* view : li_Content) view->isShowEffect = isShown;
}

void SkillSelectUI::DeselectAllCard(const SkillContent_Hand* except) {
    for (SkillContent_Hand* view : li_Content) {
        if (view != except) view->ResetSelect();
    }
}

void SkillSelectUI::RefreshContent() {
    for (SkillContent_Hand* view : li_Content) view->Refresh();
}

void SkillSelectUI::RefreshContent_SkillInfo() {
    for (SkillContent_Hand* view : li_Content) view->RefreshSkillInfo();
}

void SkillSelectUI::RefreshEffect() {
    for (SkillContent_Hand* view : li_Content) view->RefreshOutLineEffect();
}

void SkillSelectUI::OnClick_Skip() {
    // Ignored outside Normal, so a second click cannot start another skip while the first is
    // running.
    if (currentState != State::Normal) return;
    SetState(State::Skip);
    TutorialSteps::Next(TutorialStep::SkipInfomation);
}

void SkillSelectUI::OnClick_TurnEnd() {
    SoundManager::Instance().PlayEFX("snd_touch_squadList");
    SetState(State::TurnEnd);
    TutorialSteps::Next(TutorialStep::TurnEnd);
}

void SkillSelectUI::OnClick_ReDraw() {
    if (currentState == State::Normal) SetState(State::ReDraw);
}

}  // namespace vorak
