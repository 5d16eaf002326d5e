// Finds the opponent and starts the battle. It holds the whole conversation with the matching and relay servers, and
// leaves the relay connection open for the battle. The mode's enter request must have succeeded before it is shown.
#pragma once

#include <string>

#include "foundation/GameTypes.h"
#include "foundation/Packet.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Text;

class PopupPvPMatching : public PopupOf<PopupPvPMatching> {
public:
    enum class Mode { Survival, Battlefield };

    void Show(Mode newMode);
    // Cancels the search, unless the battle is starting.
    void Hide() override;
    void OnClick_Tip();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    using Popup::Show;

    enum class CallBackState {
        NONE,
        MatchConnect,
        MatchConnectFail,
        RelayConnect,
        RelayConnectFail,
        SendFail,
        ReceiveFail
    };
    // How far the room has come.
    enum class Room { None, Joined, Ready };

    void TextAnim();
    void SetTip();

    void ConnectMatchSever(bool isAIConnect);
    void Connect(const std::string& host, int port, CallBackState onConnect, CallBackState onFail);
    Del_Void Reporter(CallBackState event);
    void HandleState(CallBackState event);
    void HandleMessage(const Packet& msg);

    void SendPingCheck();
    void OnPingEcho();
    void SendMatchStart();
    void OnNobodyFound();
    void MoveToRelay(std::string_view info);
    void OnRoomComplete(std::string_view host);
    void OnGameInfo(const std::string& info);
    void SendToRoom(const Packet& packet) const;
    void SendReady(std::string description);
    void StartBattle();
    void Abort(const std::string& textKey);
    GameMode BattleMode() const;

    Text* tx_Loading = nullptr;
    Text* tx_TipDesc = nullptr;
    int tipIndex = 0;
    float time = 0;
    int dotCount = 0;

    Mode mode = Mode::Survival;
    // What the connection reported last; the next fixed step acts on it.
    CallBackState state = CallBackState::NONE;
    Room room_ = Room::None;
    std::string token;
    bool isAIMatching = false;
    bool isDisconnect = true;

    int pingCheckCount = 0;
    // The sum of the echo times so far, and when the latest ping left.
    double pingTime = 0;
    double pingCheckTime = 0;
};

}  // namespace vorak
