/*
 * Runs the search for an opponent as a conversation of packets, driven from FixedUpdate. The path
 * goes from the matching server, through ping checks unless the computer is already chosen, to the
 * relay server, where the room fills, both sides swap GameInfo and report ready, and GAME_START
 * loads the battle scene. Connection callbacks only store a state for HandleState, while packets
 * go to HandleMessage. room_ guards the order of the relay steps, and isAIMatching selects the
 * shorter path without an exchange. Failures end in Abort, except that a survival search that
 * finds nobody starts over against the computer.
 */
#include "modes/pvp/matching/PopupPvPMatching.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "foundation/Strings.h"
#include "modes/pvp/matching/ComputerOpponent.h"
#include "modes/pvp/matching/GameInfo.h"
#include "net/tcp/TcpServerManager.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "services/Warnings.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupLoading.h"

namespace vorak {
namespace {

using enum PacketHeader;

constexpr float kDotSeconds = 0.35f;
constexpr int kMostDots = 3;
constexpr int kArenaRegion = 1000;
constexpr int kLastPort = 65535;

TcpServerManager& Tcp() {
    return TcpServerManager::Instance();
}

bool IsHost() {
    return PlayerManager::playerData.srl == PvPManager::hostSrl;
}

void HideSpinner() {
    // Abort can come before SendReady has shown a spinner, so there may be none to hide.
    if (PopupLoading* spinner = PopupLoading::Existing(); spinner && spinner->IsActive()) spinner->Hide();
}

}  // namespace

VORAK_COMPONENT(PopupPvPMatching);

void PopupPvPMatching::Awake() {
    tx_Loading = Bind<Text>("tx_Loading");
    tx_TipDesc = Bind<Text>("tx_TipDesc");
    OnClick("Tip", &PopupPvPMatching::OnClick_Tip);
}

void PopupPvPMatching::Show(Mode newMode) {
    Popup::Show();
    mode = newMode;
    TextAnim();
    SetTip();
    ConnectMatchSever(mode == Mode::Survival && ComputerOpponent::IsBeginner());
}

void PopupPvPMatching::Hide() {
    // StartBattle clears this flag first to keep the relay connection; any other way of closing
    // drops it.
    if (isDisconnect) Tcp().Disconnect();
    Popup::Hide();
}

void PopupPvPMatching::OnClick_Tip() {
    PlayTouchSound();
    SetTip();
}

void PopupPvPMatching::TextAnim() {
    tx_Loading->SetText(LanguageCsv::GetString("PVP_MATCHING_LOADING") + std::string(dotCount, '.'));
    // Cycles through 0, 1, 2 and 3 dots, then back to none.
    dotCount = (dotCount + 1) % (kMostDots + 1);
}

void PopupPvPMatching::SetTip() {
    const int tips = LanguageCsv::data_length.at("language_pvptip");
    // The step is at least 1 and less than the number of tips, so the same tip does not come twice
    // in a row. With 5 tips, index 3 and a step of 4 lead to 7 % 5 = 2.
    if (tips > 1) tipIndex = (tipIndex + Random::Range(1, tips)) % tips;
    tx_TipDesc->SetText(LanguageCsv::GetString(Format("PVP_TIP_{0}", tipIndex)) +
                        "  <color=#D7D7D7><size=12>▶</size></color>");
}

void PopupPvPMatching::FixedUpdate() {
    if (time > kDotSeconds) {
        time = 0;
        TextAnim();
    } else {
        time += Time::kFixedStep;
    }

    Tcp().Update();
    // Takes at most one message per fixed step; the others wait for later steps.
    if (const std::optional<Packet> msg = Tcp().PickMessage()) HandleMessage(*msg);
    // Handling the message may have closed the popup, and then a stored report no longer matters.
    // The exchange empties the slot before the handler runs, so each report is acted on once.
    if (IsActive()) HandleState(std::exchange(state, CallBackState::NONE));
}

void PopupPvPMatching::ConnectMatchSever(bool isAIConnect) {
    isAIMatching = isAIConnect;
    // The ping numbers and the room start afresh, because OnNobodyFound comes through here a
    // second time in the same search.
    pingCheckCount = 0;
    pingTime = 0;
    isDisconnect = true;
    room_ = Room::None;
    Connect(BuildSetting::MatchHost(), BuildSetting::MatchPort(), CallBackState::MatchConnect,
            CallBackState::MatchConnectFail);
}

void PopupPvPMatching::Connect(const std::string& host, int port, CallBackState onConnect, CallBackState onFail) {
    // Drops a report left by the previous connection, which would otherwise be taken for one about
    // the new connection.
    state = CallBackState::NONE;
    Tcp().del_OnConnect = Reporter(onConnect);
    Tcp().del_OnConnectFail = Reporter(onFail);
    Tcp().del_OnSendFail = Reporter(CallBackState::SendFail);
    Tcp().del_OnReciveFail = Reporter(CallBackState::ReceiveFail);
    Tcp().isFirstConnect = true;
    if (!host.empty()) Tcp().Connect(host, port);
}

Del_Void PopupPvPMatching::Reporter(CallBackState event) {
    // Storing the event keeps the reaction out of the network callback. There is one slot, so a
    // second report before the next step replaces the first.
    return WhileAlive([this, event] { state = event; });
}

void PopupPvPMatching::HandleState(CallBackState event) {
    const PlayerData& me = PlayerManager::playerData;
    switch (event) {
        case CallBackState::NONE: return;
        // Against the computer the ping does not matter, so the checks are skipped.
        case CallBackState::MatchConnect: return isAIMatching ? SendMatchStart() : SendPingCheck();
        case CallBackState::RelayConnect:
            return Tcp().SendRequest({RELAY_SERVER_CONNECT_SUCCESS, Format("{0};{1}", me.srl, me.csvVer)});
        case CallBackState::MatchConnectFail: return Abort("MATCH_SERVER_CONNECT_FAIL");
        case CallBackState::RelayConnectFail: return Abort("RELAY_SERVER_CONNECT_FAIL");
        case CallBackState::SendFail: return Abort("SERVER_SEND_FAIL");
        case CallBackState::ReceiveFail: return Abort("MATCH_SERVER_RECIVE_DISCONNECT");
    }
}

void PopupPvPMatching::HandleMessage(const Packet& msg) {
    switch (msg.type) {
        case PING_CHECK: return OnPingEcho();
        case RELAY_SERVER_INFO: return MoveToRelay(msg.data);
        case CREATE_ROOM_FAIL: return OnNobodyFound();
        // The relay answers with the same packet type that the client sent on connecting; only
        // then does the token from the matching server go out.
        case RELAY_SERVER_CONNECT_SUCCESS: return SendToRoom({ROOM_JOIN, token});
        case ROOM_JOIN_END: return OnRoomComplete(msg.data);
        case SYNC_GAME_INFO: return OnGameInfo(msg.data);
        // A start that comes before this client has reported ready finds no opponent set up, so it
        // ends the search.
        case GAME_START: return room_ == Room::Ready ? StartBattle() : Abort("RELAY_SERVER_CONNECT_FAIL");
        case LOBBY_DISCONNECT: return Abort("MATCHING_PLAYER_DODGE");
        default: return;
    }
}

void PopupPvPMatching::SendPingCheck() {
    pingCheckTime = Time::Now();
    Tcp().SendRequest({PING_CHECK});
}

void PopupPvPMatching::OnPingEcho() {
    pingTime += Time::Now() - pingCheckTime;
    // Pings go out one at a time, each after the echo of the last. With PING_CHECK_COUNT at 3, the
    // third echo goes on to the average.
    if (++pingCheckCount < GlobalCsv::GetInt("PING_CHECK_COUNT")) return SendPingCheck();

    // Seconds become milliseconds: 0.75 s over 3 echoes gives 250.
    const int ping = TruncToInt(pingTime / pingCheckCount * 1000);
    // A slow connection sends a survival player to the computer; a battlefield search goes on
    // whatever the ping.
    isAIMatching = mode == Mode::Survival && ping > GlobalCsv::GetInt("PING_LIMIT");
    LogAnalyticsEvent("Ping", {{"value", ping}});
    SendMatchStart();
}

void PopupPvPMatching::SendMatchStart() {
    const PlayerData& me = PlayerManager::playerData;
    // The fields are told apart by position alone. The third is 1 against the computer, and the
    // last is 1 for the battlefield.
    Tcp().SendRequest(
        {MATCHING_SERVER_CONNECT_SUCCESS,
         Format("{0};{1};{2};{3};{4};{5}", me.srl, me.csvVer, int{isAIMatching}, GlobalCsv::GetInt("MATCHING_VERSION"),
                PvPManager::pvpMonsterSetId, int{mode == Mode::Battlefield})});
}

void PopupPvPMatching::OnNobodyFound() {
    mode == Mode::Survival ? ConnectMatchSever(true) : Abort("MATCHING_NO_OPPONENT");
}

// "token;host:port", where the host may hold colons of its own.
void PopupPvPMatching::MoveToRelay(std::string_view info) {
    const std::vector<std::string> fields = Strings::Split(info, ';');
    const std::string& address = fields.back();
    // The last colon separates the port: "t;a:b:7000" gives token "t", host "a:b" and port 7000.
    const std::size_t colon = address.rfind(':');
    const bool isWhole = fields.size() == 2 && colon != 0 && colon != std::string::npos;
    // A malformed text or an unreadable number becomes 0, which the range test below refuses.
    const int port = isWhole ? Strings::ParseInt(address.substr(colon + 1)).value_or(0) : 0;
    if (port < 1 || port > kLastPort) return Abort("MATCH_SERVER_CONNECT_FAIL");

    token = fields.front();
    Connect(address.substr(0, colon), port, CallBackState::RelayConnect, CallBackState::RelayConnectFail);
}

void PopupPvPMatching::OnRoomComplete(std::string_view host) {
    const std::optional<int> hostSrl = Strings::ParseInt(host);
    // Only the first ROOM_JOIN_END is accepted; a repeat would set up the room again.
    if (!hostSrl || room_ != Room::None) return Abort("RELAY_SERVER_CONNECT_FAIL");
    room_ = Room::Joined;
    // Must be set before the calls to IsHost below, which compare against it.
    PvPManager::hostSrl = *hostSrl;
    PvPManager::isFirstAttack = IsHost();
    std::optional<int> seed;
    // The host alone makes the seed, from its clock in hundredths of a second: 12.5 s gives 1250.
    // The guest takes it over in OnGameInfo.
    if (IsHost()) seed = PvPManager::randomSeed = TruncToInt(Time::Now() * 100);

    if (isAIMatching) {
        ComputerOpponent::Create();
        SendReady(ComputerOpponent::Describe());
    } else {
        Tcp().SendPacket({SYNC_GAME_INFO, GameInfo::OfLocalPlayer(BattleMode(), seed).ToText()});
    }
}

void PopupPvPMatching::OnGameInfo(const std::string& info) {
    // Data that comes before the room is complete, or again after this side is ready, is ignored.
    if (room_ != Room::Joined) return;
    const std::optional<GameInfo> opponent = GameInfo::Read(info, BattleMode());
    if (!opponent) return Abort("MATCHING_PLAYER_DODGE");
    const bool isFromHost = opponent->playerInfo.srl == PvPManager::hostSrl;
    // Exactly one of the two must be the host. Two hosts, two guests, or a host without a seed
    // would leave the clients without one agreed seed.
    if (isFromHost == IsHost() || (isFromHost && !opponent->randomSeed)) return Abort("MATCHING_PLAYER_DODGE");

    if (isFromHost) PvPManager::randomSeed = *opponent->randomSeed;
    opponent->BecomeOpponent(BattleMode());
    SendReady("");
}

// In a room of one, the relay has nobody to wait for.
void PopupPvPMatching::SendToRoom(const Packet& packet) const {
    isAIMatching ? Tcp().SendRequest(packet) : Tcp().SendPacket(packet);
}

void PopupPvPMatching::SendReady(std::string description) {
    room_ = Room::Ready;
    SendToRoom({GAME_READY, std::move(description)});
    PopupLoading::Instance().Show();
}

void PopupPvPMatching::StartBattle() {
    // Has to precede Hide, which would otherwise close the connection the battle goes on using.
    isDisconnect = false;
    Hide();
    HideSpinner();
    DungeonManager::mode = BattleMode();
    DungeonManager::selectRegion = RegionCsv::GetData(kArenaRegion);
    DungeonManager::selectDifficulty = Difficulty::Normal;
    SceneLoadManager::Instance().LoadScene(SceneType::Play_Survival);
}

void PopupPvPMatching::Abort(const std::string& textKey) {
    // isDisconnect is still true here, so this also closes the connection.
    Hide();
    HideSpinner();
    ShowWarning(textKey);
}

GameMode PopupPvPMatching::BattleMode() const {
    if (mode == Mode::Battlefield) return GameMode::Battlefield;
    return isAIMatching ? GameMode::Survival_AI : GameMode::Survival;
}

}  // namespace vorak
