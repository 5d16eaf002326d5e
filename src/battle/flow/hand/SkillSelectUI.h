// The hand bar: shows the local player's hand and runs the card phase of a turn. It never changes the piles itself;
// its views mirror the hand, in order.
#pragma once

#include <functional>
#include <vector>

#include "battle/units/views/BattleScreen.h"
#include "engine/scene/Component.h"

namespace vorak {

class Button;
class MonsterUnitManager;
class SkillContent_Hand;
class Text;

class SkillSelectUI : public Component, public HandBar {
public:
    enum class State { Normal, Skip, UseReady, Use, EndSelect, ReDraw, TurnEnd };
    using Del_UseSkill = std::function<Routine(SkillPtr, PlayerUnit*)>;

    static constexpr float cardGap = 220;
    // The height of a card at rest, and where cards enter and leave.
    static constexpr float fUpPos = 295;
    static constexpr float fDownPos = -50;

    // Empties the bar.
    void Init();
    // The card phase of one turn.
    Routine Show(Ref<PlayerUnit> player, Ref<MonsterUnitManager> monsters, Del_UseSkill useSkill,
                 std::function<bool()> isTimeOver);
    void SetState(State state);
    bool AcceptsCards() const { return isCanUseCard && currentState == State::Normal; }

    Routine DrawSkill() override;
    Routine DropSkill(int index) override;
    void RefreshContent() override;
    void RefreshContent_SkillInfo() override;
    void RefreshEffect() override;
    void DeselectAllCard(const SkillContent_Hand* except = nullptr);
    // A played card has faded.
    void UseSkill(SkillContent_Hand* view);

    void OnClick_Skip();
    void OnClick_TurnEnd();
    void OnClick_ReDraw();

    std::vector<SkillContent_Hand*> li_Content;
    Ref<SkillContent_Hand> selectSkill;
    State currentState = State::TurnEnd;
    bool isCanUseCard = false;
    // On the player's panel. The battle sets it before Init.
    Button* btn_Skip = nullptr;
    Node* go_TurnEnd = nullptr;
    Node* tr_HandEffect = nullptr;

    // The player skips; the action point is not spent yet.
    Signal<> skipped;

protected:
    void Awake() override;

private:
    Routine Skip(Ref<MonsterUnitManager> monsters);
    Routine ReDraw();
    Routine Refill();
    Routine EndTurn();
    void AfterAction(const MonsterUnitManager& monsters, bool timeOver);
    void EndSelect();
    void CountDownToTurnEnd();
    void ShowTurnEndLabel();
    void SetTurnSkipButton(bool isTurnEnd, bool isSkip);
    void SetContentEffect(bool isShown);
    void RemoveCard(SkillContent_Hand* view);
    float SlotX(std::size_t index) const;

    Node* go_Chain = nullptr;
    Text* tx_TurnEnd = nullptr;
    Node* tr_Hand = nullptr;
    int slotCount_ = 0;
    // In a versus mode, the seconds until the turn ends by itself.
    float turnEndWait_ = 0;
    Ref<PlayerUnit> playerUnit;
    SkillPtr useSkillData;
};

}  // namespace vorak
