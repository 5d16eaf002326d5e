// The battle of two squads against one monster, and through it against each other. Against another player both clients
// compute the whole battle from one seed and replay each other's moves; against the computer, AIManager moves instead.
// Either way the result is the relay's.
#pragma once

#include "battle/flow/IngameManager.h"
#include "foundation/Packet.h"
#include "platform/Json.h"

namespace vorak {

class AIManager;
class EnemySkillUI;
class UISlider;

class PvPSceneManager : public IngameManager {
public:
    void Init() override;
    void StartGame() override;
    bool IsCanPause() const override;
    void ReturnLobby() override;
    void Del_Pause() override;
    Routine UseSkill(SkillPtr data, Ref<PlayerUnit> user) override;
    std::string DescribeCardUse(const SkillData& data) const override;
    PlayerUnit* GetEnemyPlayerUnit() const override { return enemyUnit; }
    void SetTurn(int newTurn) override;

    // Nothing can happen here until a message arrives.
    bool IsWaitingForRelay() const { return isWaiting_; }

protected:
    void Awake() override;
    void FixedUpdate() override;

    Routine RunState(IngameState state) override;
    Routine Prepare() override;
    Routine CreateWave() override;
    bool OpponentGoesFirst() const override { return !isFirstAttack; }
    Routine AnnounceTurn(Ref<PlayerUnit> unit) override;
    Routine PlayCards(Ref<PlayerUnit> unit) override;
    bool IsTimeOver() const override { return timeOver; }
    Routine EndHalfTurn(Ref<PlayerUnit> unit) override;
    Routine DecideOutcome() override;

private:
    enum class CallBackState { NONE, Network_Disconnect };

    static bool IsAgainstComputer();

    void RefreshDeck();
    Routine MeetOpponent();
    Routine PlayEnemyCards();
    void MoveEnemyUI(bool isUp);
    void StartTurnTimer();
    void StopTurnTimer() { ie_Timer.Stop(); }
    Routine TurnTimer();
    Routine WinByDisconnect();
    Routine ShowResult();
    void ShowSurvivalResult(const Json& message);
    void ShowBattlefieldResult(const Json& message);
    void Del_NetworkError();

    // The messages of the battle, in PvPLockstep.cpp.
    static void SendToOpponent(const Packet& packet);
    static void SendCardUse(const SkillData& card);
    static void SendOutcome(PacketHeader type, bool won);
    bool CheckOtherPlayerDisconnect();
    Routine AwaitRelay(std::function<bool()> hasArrived);
    Routine ReceiveFromOpponent(std::optional<Packet>& packet);
    Routine ExchangeTurnEnd();
    Routine ReplayEnemyCards();
    SkillPtr CardOf(const Packet& play, bool isPhaseOpen) const;

    AIManager* ai = nullptr;
    PlayerUnit* enemyUnit = nullptr;
    Node* go_EnemyTurnUI = nullptr;
    Text* tx_EnemyTurn = nullptr;
    EnemySkillUI* enemySkillUI = nullptr;
    UISlider* sl_Timer = nullptr;

    CallBackState callBackState = CallBackState::NONE;
    bool isFirstAttack = false;
    bool isForceQuit = false;
    bool isWaiting_ = false;
    RoutineHandle ie_Timer;
    bool timeOver = false;
};

}  // namespace vorak
