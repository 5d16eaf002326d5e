// The game's one real-time connection, first to the matching server and then to the relay. Its user calls Update at
// every fixed step and then picks the messages that have arrived. Bodies are never logged: the room token is in them.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Delegates.h"
#include "foundation/Packet.h"
#include "platform/TcpSocket.h"

namespace vorak {

class TcpServerManager {
public:
    // The frames that one Update cuts at most.
    static constexpr int MaxProgressPacket = 5;

    static TcpServerManager& Instance();

    // Returns at once; del_OnConnect or del_OnConnectFail follows.
    void Connect(std::string host, int hostPort);
    // What has arrived can still be picked.
    void Disconnect();
    bool IsConnected() const { return m_pSocket != nullptr; }

    // Without a connection the packet is dropped.
    void SendPacket(const Packet& packet);
    void SendPacket(PacketHeader type) { SendPacket(Packet{type}); }
    // For a packet that the server answers at once: a virtual clock waits for that answer.
    void SendRequest(const Packet& packet);

    // Sends the heartbeat and queues the frames that are whole.
    void Update();
    // The oldest message, or the oldest of that type.
    std::optional<Packet> PickMessage();
    std::optional<Packet> PickMessage(PacketHeader type);
    // Leaves it queued. Null when there is none.
    const Packet* PeekMessage() const { return li_Packet.empty() ? nullptr : &li_Packet.front(); }
    // How long the server has sent nothing, in real time. A connection can fall silent without ever closing, as when
    // the network drops on the way.
    std::chrono::steady_clock::duration Silence() const { return std::chrono::steady_clock::now() - lastHeard; }

    // The next Connect is a first attempt, over IPv4, and empties the queue. False for the second, over IPv6.
    bool isFirstConnect = true;
    Del_Void del_OnConnect;
    Del_Void del_OnConnectFail;
    Del_Void del_OnSendFail;
    Del_Void del_OnReciveFail;

private:
    void OnConnectFailed(std::error_code error);
    void Fail(const std::string& reason, Del_Void del);
    void SendHeartBeat();
    void CutFrames();

    std::unique_ptr<TcpSocket> m_pSocket;
    FrameReader byteStream;
    std::deque<Packet> li_Packet;
    std::string dns;
    int port = 0;

    // The server has sent something.
    bool isHeartBeat = false;
    std::chrono::steady_clock::time_point lastHeard;
    double lastSendHeartBeatTime = 0;
    bool m_isLastSendPacket = false;
};

}  // namespace vorak
