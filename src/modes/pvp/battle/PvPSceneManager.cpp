/*
 * Runs a battle between two players by replacing steps of IngameManager's flow: RunState handles
 * three states itself and leaves the others to the base. Both clients compute the same battle from
 * one random seed and equally built units, so during play they exchange moves and turn ends rather
 * than results. The opponent's cards come from received packets or from AIManager. FixedUpdate
 * drives the connection and turns a flagged loss into a message box. The outcome goes to the
 * relay, and the result popup is built from the GAME_END message that comes back.
 */
#include "modes/pvp/battle/PvPSceneManager.h"

#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/hud/BattleStateUI.h"
#include "battle/flow/hud/EnemySkillUI.h"
#include "battle/flow/hud/PlayerUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "foundation/SubUtil.h"
#include "modes/pvp/battle/AIManager.h"
#include "modes/pvp/battle/PopupPvPInfo.h"
#include "modes/pvp/battle/PopupPvPResult.h"
#include "modes/shared/PopupTransition.h"
#include "net/endpoints/PvPEndpoints.h"
#include "net/tcp/TcpServerManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "player/DungeonManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/Gauges.h"
#include "ui/widgets/Tooltip.h"

namespace vorak {
namespace {

constexpr float kEnemyPanelDownY = -450;
constexpr float kEnemyPanelSeconds = 0.3f;

// The relay ends the battle of a player who has been silent for "server.silenceSeconds", and the other hears of it at
// once. Waiting twice as long for anything at all, a client knows that it is the one cut off.
std::chrono::seconds RelayPatience() {
    return std::chrono::seconds(2 * Settings::GetInt("server.silenceSeconds"));
}

bool IsBattlefield() {
    return DungeonManager::mode == GameMode::Battlefield;
}

// From the very records that the opponent was sent, so that both clients build the same unit.
void InitOwnUnit(PlayerUnit& unit) {
    const GameMode mode = DungeonManager::mode;
    CharacterList squad = PlayerManager::GetSelectCharacter();
    for (CharacterPtr& member : squad) member = Character_PvP::Of(*member, mode).ToCharacter();
    unit.Init(true, PlayerLevelCsv::GetData(PlayerData_PvP::OfLocalPlayer(mode).level).hpBonus, std::move(squad));
}

// The name is escaped before it goes between the tags; otherwise markup inside a name would be
// read as part of the line.
std::string ColouredName(bool isMine) {
    return isMine ? Format("<color=#5B9BD5>{0}</color>", Text::Escape(PlayerManager::playerData.name))
                  : Format("<color=#C00000>{0}</color>", Text::Escape(PvPManager::playerData.name));
}

// The battlefield reports nothing.
void LogSurvivalEvent(const Battle& battle, const std::string& name, const EventParameters& further = {}) {
    if (IsBattlefield()) return;
    EventParameters parameters{
        {"MyTrophy", int{PlayerManager::playerSurvivalData.trophy}},
        {"EnemyTrophy", int{PvPManager::playerSurvivalData.trophy}},
        {"MonsterId", battle.monsterUnitManager->GetMonsterNames()},
        {"PvPCondition", battle.monsterUnitManager->GetMonsterStartSkill()},
        {"AIMode", Format("{0}", DungeonManager::mode == GameMode::Survival_AI)},
        {"UserLevel", int{PlayerManager::playerData.level}},
        {"MyCharInfo", battle.playerUnit->GetSelectCharacterInfo()},
        {"EnemyCharInfo", battle.GetEnemyPlayerUnit()->GetSelectCharacterInfo()},
    };
    parameters.insert(parameters.end(), further.begin(), further.end());
    LogAnalyticsEvent(name, parameters);
}

// A loss still counts as a match played. Gold from the win and from the streak counts as one sum,
// so 50 and 20 add 70, and a sum of 0 adds nothing.
void CountMissionProgress(const SurvivalResultData& result) {
    MissionManager::IncreaseMissionProgress(MissionType::PlaySurvival, 1);
    if (result.isWin) MissionManager::IncreaseMissionProgress(MissionType::WinSurvival, 1);
    if (const int gold = result.winGold + result.winStreakGold; gold > 0) {
        MissionManager::IncreaseMissionProgress(MissionType::SurvivalGold, gold);
    }
}

}  // namespace

VORAK_COMPONENT(PvPSceneManager);

// In this mode SendToOpponent drops its packets and turn ends need no exchange, but the connection
// is still used: the outcome goes to the relay as a request.
bool PvPSceneManager::IsAgainstComputer() {
    return DungeonManager::mode == GameMode::Survival_AI;
}

void PvPSceneManager::Awake() {
    IngameManager::Awake();
    ai = Bind<AIManager>("AI");
    enemyUnit = Bind<PlayerUnit>("EnemyUnit");
    enemyUnit->playerUI = Bind<PlayerUI>("EnemyUI");
    go_EnemyTurnUI = Bind("EnemyTurnUI");
    tx_EnemyTurn = Bind<Text>("tx_EnemyTurn");
    enemySkillUI = Bind<EnemySkillUI>("EnemySkillUI");
    sl_Timer = Bind<UISlider>("sl_Timer");
    Bind<Text>("tx_EnemyName")->SetLiteral(PvPManager::playerData.name);
    // A skipped move reaches the opponent from here, as a played card does from UseSkill.
    Listen(skillSelectUI->skipped, [] { SendToOpponent({PacketHeader::SYNC_TURN_SKIP}); });
}

void PvPSceneManager::Init() {
    SceneLoadManager::SetCurrentScene(SceneType::Play_Survival);
}

void PvPSceneManager::StartGame() {
    // This has to come before the decks are shuffled: both clients must draw the same numbers in
    // the same order.
    SetRandomSeed(PvPManager::randomSeed);
    TcpServerManager& tcp = TcpServerManager::Instance();
    // Both failures end in Del_NetworkError, which only sets a flag; FixedUpdate later stops the
    // routines and shows the box.
    tcp.del_OnReciveFail = tcp.del_OnSendFail = WhileAlive([this] { Del_NetworkError(); });
    // Nobody was listening while the scene loaded.
    if (!tcp.IsConnected()) Del_NetworkError();

    InitOwnUnit(*playerUnit);
    enemyUnit->Init(false, PvPManager::playerData.levelTable.hpBonus, PvPManager::li_HaveCharacter);
    isFirstAttack = PvPManager::isFirstAttack;
    RefreshDeck();
    // The enemy unit is handed on only once it has been initialised and its deck refreshed.
    enemySkillUI->Init(enemyUnit);
    if (IsAgainstComputer()) ai->SetAI(enemyUnit, enemySkillUI);

    sl_Timer->SetFillAmount(1, 1);
    sl_Timer->SetText("0");
    tx_EnemyTurn->SetText("");
    if (Tooltip* tooltip = Tooltip::Existing()) tooltip->Hide();
    SetState(IngameState::Transition);
    // The state stays at Transition while the versus popup and then the banner run; the battle
    // begins in the innermost callback.
    PopupPvPInfo::Instance().Show([this] {
        const auto banner = IsBattlefield() ? PopupTransition::Type::Battlefield : PopupTransition::Type::PVP;
        PopupTransition::Instance().Show(banner, 0, true, {}, [this] {
            // A connection lost during the opening has its message box up by now.
            if (TcpServerManager::Instance().IsConnected()) BeginBattle();
        });
    });
}

// The same deck must be shuffled first on both clients.
void PvPSceneManager::RefreshDeck() {
    (isFirstAttack ? playerUnit : enemyUnit)->RefreshDeck();
    (isFirstAttack ? enemyUnit : playerUnit)->RefreshDeck();
}

void PvPSceneManager::FixedUpdate() {
    TcpServerManager& tcp = TcpServerManager::Instance();
    tcp.Update();
    // Silence counts only while AwaitRelay is waiting and nothing is queued, because a quiet relay
    // proves nothing during the player's own phase. With 10 seconds in the settings, the client
    // gives up after more than 20.
    if (isWaiting_ && tcp.IsConnected() && !tcp.PeekMessage() && tcp.Silence() > RelayPatience()) {
        tcp.Disconnect();
        Del_NetworkError();
    }
    // Reading the flag also clears it, so a loss that has been flagged once does not open a new
    // box at every fixed step.
    if (std::exchange(callBackState, CallBackState::NONE) == CallBackState::Network_Disconnect) {
        // An ending would close the box, and so leave the scene, unasked.
        StopAllRoutines();
        PopupCheck::Instance().Show(LanguageCsv::GetString("NETWORK_DISCONNECT"), true,
                                    [] { SceneLoadManager::Instance().LoadScene(SceneType::Login); });
    }
}

void PvPSceneManager::Del_NetworkError() {
    Log::Warning("네트워크 연결 끊킴");
    callBackState = CallBackState::Network_Disconnect;
}

void PvPSceneManager::SetTurn(int newTurn) {
    IngameManager::SetTurn(newTurn);
    tx_Turn->SetText(Format("{0} {1}", newTurn, LanguageCsv::GetString("TURN")));
}

Routine PvPSceneManager::RunState(IngameState state) {
    using enum IngameState;
    const bool opensPhase =
        state == PlayerTurn || state == PlayerMonsterTurn || state == EnemyTurn || state == EnemyMonsterTurn;
    // The check has already set Victory_Disconnect when it says yes, so returning here drops the
    // phase and lets that state follow.
    if (opensPhase && CheckOtherPlayerDisconnect()) co_return;

    switch (state) {
        case CheckReady: co_await MeetOpponent(); break;
        case Victory_Disconnect: co_await WinByDisconnect(); break;
        case BattleResult: co_await ShowResult(); break;
        default: co_await IngameManager::RunState(state);
    }
}

Routine PvPSceneManager::Prepare() {
    SoundManager::Instance().PlayBGM("snd_pvp");
    // Nothing is awaited here; co_return is what makes this function a coroutine that yields a
    // Routine.
    co_return;
}

Routine PvPSceneManager::CreateWave() {
    co_await IngameManager::CreateWave();
    // The event lists the monsters and their start skill, so the base must have created the wave
    // first.
    LogSurvivalEvent(*this, "PVPBegin");
    enemySkillUI->Show();
    SetState(IngameState::CheckReady);
}

// The first exchange serves as a meeting point: each client sends TURN_END and waits for the
// other's, so neither opens the first turn alone. Against the computer it returns at once.
Routine PvPSceneManager::MeetOpponent() {
    co_await ExchangeTurnEnd();
    tx_EnemyTurn->SetText(LanguageCsv::GetString("USER_TURN_DESC", ColouredName(false)));
    // The exchange may have ended the battle and set another state, Victory_Disconnect or
    // BattleResult, which must not be overwritten.
    if (currentState == IngameState::CheckReady) SetState(FirstTurnState());
}

// This is no coroutine itself: the panel starts to move at the call, and the caller awaits the
// banner's routine.
Routine PvPSceneManager::AnnounceTurn(Ref<PlayerUnit> unit) {
    MoveEnemyUI(!unit->isMyUnit);
    return battleStartUI->Show(BattleStateUI::State::UserTurn, turn, ColouredName(unit->isMyUnit));
}

void PvPSceneManager::MoveEnemyUI(bool isUp) {
    Tweens::LocalMoveY(go_EnemyTurnUI, isUp ? 0 : kEnemyPanelDownY, kEnemyPanelSeconds);
}

Routine PvPSceneManager::PlayCards(Ref<PlayerUnit> unit) {
    StartTurnTimer();
    if (unit->isMyUnit) {
        co_await IngameManager::PlayCards(unit);
        // Sent only after the whole phase, when it is known whether the battle is over. On the
        // other client either packet ends ReplayEnemyCards, and SYNC_END_GAME also moves it to the
        // EndGame state.
        SendToOpponent({CheckEndGame() ? PacketHeader::SYNC_END_GAME : PacketHeader::SYNC_TURN_END});
    } else {
        co_await PlayEnemyCards();
    }
    StopTurnTimer();
}

// Around the moves, this does to the opponent's piles what the hand bar does to the player's.
Routine PvPSceneManager::PlayEnemyCards() {
    enemyUnit->UseCardReset();
    // The draw must precede the replay: each announced card is looked up in this hand, and one
    // that is not there is reported as an illegal move.
    enemyUnit->DrawSkill();
    if (IsAgainstComputer()) {
        co_await ai->Play();
    } else {
        co_await ReplayEnemyCards();
    }
    enemyUnit->CheckEvaporation();
    enemyUnit->DrawSkill();
}

Routine PvPSceneManager::UseSkill(SkillPtr data, Ref<PlayerUnit> user) {
    // Only the player's own cards are sent. Replayed cards of the opponent pass through here too
    // and must not be echoed. The packet has to be built before data is moved away below.
    if (user->isMyUnit) SendCardUse(*data);
    return IngameManager::UseSkill(std::move(data), user);
}

std::string PvPSceneManager::DescribeCardUse(const SkillData& data) const {
    return Format("카드 사용 : {0} {1}", data.srl, data.name);
}

void PvPSceneManager::StartTurnTimer() {
    ie_Timer = StartRoutine(TurnTimer());
}

// With a limit of 30 and 12.4 seconds elapsed, the bar stands at 17.6 of 30 and the text says 18,
// so 0 appears only at the very end. A timer that is stopped early leaves timeOver false.
Routine PvPSceneManager::TurnTimer() {
    timeOver = false;
    const int turnTime = GlobalCsv::GetInt("PLAYTIME_ONE_TURN");
    const auto limit = static_cast<float>(turnTime);
    for (float elapsed = Time::Delta(); elapsed < limit; elapsed += Time::Delta()) {
        sl_Timer->SetFillAmount(limit - elapsed, limit);
        sl_Timer->SetText(std::to_string(turnTime - TruncToInt(elapsed)));
        co_await NextFrame();
    }
    sl_Timer->SetFillAmount(0, limit);
    sl_Timer->SetText("0");
    timeOver = true;
}

Routine PvPSceneManager::EndHalfTurn(Ref<PlayerUnit> unit) {
    // Grows by one at each call until the table's maximum: with a maximum of 10, 9 becomes 10 and
    // then stays.
    if (maxActionPoint < GlobalCsv::GetInt("ACTION_POINT_MAX")) ++maxActionPoint;
    co_await IngameManager::EndHalfTurn(unit);
    // Each client finishes its own computation of the half turn before it waits here, so neither
    // runs ahead into the next one.
    co_await ExchangeTurnEnd();
}

Routine PvPSceneManager::DecideOutcome() {
    // A fought-out battle needs a dead player to have a loser. With both alive no outcome is sent;
    // the error is logged and the routines stop.
    if (playerUnit->IsAlive() && enemyUnit->IsAlive()) {
        SubUtil::LogError("PvP Monster Never DIE!!");
        StopAllRoutines();
        co_return;
    }
    const bool won = playerUnit->IsAlive();
    SetState(won ? IngameState::Victory : IngameState::Defeat);
    // The value is seen from this client; SendOutcome turns it into whether the host wins, and
    // sends nothing if this client is not the host.
    SendOutcome(PacketHeader::GAME_END, won);
}

// No outcome is reported from here. The next state, BattleResult, is set before the waits, and
// ShowResult then takes the GAME_END message.
Routine PvPSceneManager::WinByDisconnect() {
    SetState(IngameState::BattleResult);
    PopupManager::Instance().AllHide();
    co_await battleStartUI->Show(BattleStateUI::State::Disconnect, 0, "");
    co_await PlayEnding(true);
}

bool PvPSceneManager::IsCanPause() const {
    // The range relies on the order in which IngameState declares its values: a state placed
    // between these two becomes one that can be paused.
    return currentState >= IngameState::PlayerTurn && currentState <= IngameState::EnemyTurnEnd;
}

// Gives the match up. The routines are stopped before anything is tidied, so none of them can play
// on, and the flag set first later tells ShowSurvivalResult to discard mission progress.
void PvPSceneManager::Del_Pause() {
    isForceQuit = true;
    StopAllRoutines();
    // What the stopped routines would have put away.
    isWaiting_ = false;
    skillSelectUI->isCanUseCard = false;
    battleStartUI->Hide();
    Bind("PlayerAttackUI")->SetActive(false);

    // Unlike GAME_END, this is sent by either side. A guest who quits sends "true", since the host
    // wins; a host who quits sends "false".
    SendOutcome(PacketHeader::FORCE_QUIT, false);
    LogSurvivalEvent(*this, "PVPGiveUp", {{"Turn", GetTurn()}});
    SetState(IngameState::Defeat);
    // StopAllRoutines ended the running flow as well, so a new routine has to carry on from
    // Defeat.
    StartRoutine(StartScene());
}

Routine PvPSceneManager::ShowResult() {
    std::optional<Packet> end;
    // The condition itself takes the message off the queue and stores it in end, which lives in
    // this coroutine's frame for as long as the wait lasts. Going through AwaitRelay keeps the
    // silence check active meanwhile.
    co_await AwaitRelay(
        [&end] { return (end = TcpServerManager::Instance().PickMessage(PacketHeader::GAME_END)).has_value(); });
    const Json message = Json::parse(end->data);
    IsBattlefield() ? ShowBattlefieldResult(message) : ShowSurvivalResult(message);
}

void PvPSceneManager::ShowSurvivalResult(const Json& message) {
    const auto result = SurvivalResultData::FromGameEnd(message);
    if (isForceQuit) {
        MissionManager::li_MissionProgressForSendServer.clear();
    } else {
        CountMissionProgress(result);
    }
    // Both records are updated before the popup opens, because it reads the trophies from them;
    // the event below reads them as well.
    PlayerManager::ParsePlayerSurvivalData(message);
    PvPManager::ParsePlayerSurvivalData(message);
    NetSurvivalClear::Request(result.isWin);
    LogSurvivalEvent(*this, "PVPEnd", {{"Win", Format("{0}", result.isWin)}});
    PopupPvPResult::Instance().ShowSurvivalResult(result);
}

void PvPSceneManager::ShowBattlefieldResult(const Json& message) {
    const auto result = BattlefieldResultData::FromGameEnd(message);
    PlayerManager::ParsePlayerBattlefieldData(message);
    PvPManager::ParsePlayerBattlefieldData(message);
    // The clear request carries both squads here, whereas the survival request carries only the
    // outcome.
    NetBattlefieldClear::Request(result.isWin, playerUnit->GetSelectCharacterID(), enemyUnit->GetSelectCharacterID());
    PopupPvPResult::Instance().ShowBattlefieldResult(result);
}

void PvPSceneManager::ReturnLobby() {
    // The result popup comes through here when it is hidden, so the connection lasts until the
    // player leaves the result.
    TcpServerManager::Instance().Disconnect();
    IngameManager::ReturnLobby();
}

}  // namespace vorak
