/*
 * Keeps one TCP connection and turns its byte stream into a queue of packets. The socket's handler
 * appends received bytes to byteStream, Update cuts complete packets from it into li_Packet, and
 * PickMessage takes them out. Update must therefore be called regularly, both to deliver packets
 * and to send heartbeats. Errors while connecting, sending or receiving end in Fail, which closes
 * the socket and then runs the callback for that kind of error.
 */
#include "net/tcp/TcpServerManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "platform/Log.h"

namespace vorak {
namespace {

constexpr double kHeartBeatSeconds = 1;

}  // namespace

TcpServerManager& TcpServerManager::Instance() {
    static TcpServerManager instance;
    return instance;
}

void TcpServerManager::Connect(std::string host, int hostPort) {
    Disconnect();
    dns = std::move(host);
    port = hostPort;
    // A fresh reader drops any half-received frame of the previous connection, which would
    // otherwise be joined to the first bytes of the new one.
    byteStream = FrameReader();
    lastHeard = std::chrono::steady_clock::now();
    if (isFirstConnect) li_Packet.clear();

    TcpSocket::Handlers handlers{
        .connected =
            [this] {
                if (del_OnConnect) del_OnConnect();
            },
        .connectFailed = [this](std::error_code error) { OnConnectFailed(error); },
        .received =
            [this](std::string_view bytes) {
                byteStream.Append(bytes);
                lastHeard = std::chrono::steady_clock::now();
                // Heartbeats begin only after the server has sent its first bytes, and Disconnect
                // turns them off again.
                isHeartBeat = true;
            },
        .ended =
            [this](std::error_code error) {
                // An empty error code means that the other side closed the connection; both cases
                // run the same callback.
                Fail(error ? "Receive Error : " + error.message() : "Server Closed : Byte - 0", del_OnReciveFail);
            },
    };
    const auto family = isFirstConnect ? TcpSocket::Family::IPv4 : TcpSocket::Family::IPv6;
    m_pSocket = std::make_unique<TcpSocket>(dns, port, family, std::move(handlers));
    Log::Info(fmt::format("0.TCP <color=#FFFFFF>Connect : {}:{}</color>", dns, port));
}

void TcpServerManager::OnConnectFailed(std::error_code error) {
    // Only these two errors lead to the IPv6 attempt. A refused connection, for example, fails at
    // once, even over IPv4.
    if (error != std::errc::permission_denied && error != std::errc::address_family_not_supported) {
        Fail(fmt::format("TCP Connection Error : 정의되지 않은 에러 - {}", error.value()), del_OnConnectFail);
    } else if (!isFirstConnect) {
        Fail("TCP Connection Error : 연결 2차 실패", del_OnConnectFail);
    } else {
        Log::Warning("TCP over IPv4 failed, trying IPv6 : " + error.message());
        // Cleared before Connect, which chooses the address family by it. It also makes a second
        // failure final instead of starting another attempt.
        isFirstConnect = false;
        Connect(dns, port);
    }
}

void TcpServerManager::Fail(const std::string& reason, Del_Void del) {
    Log::Warning(reason);
    // Disconnecting comes first so that the callback may call Connect; the other way round, the
    // new socket would be closed straight away.
    Disconnect();
    if (del) del();
}

// Leaves li_Packet and byteStream alone, so packets that arrived before the end can still be
// picked up.
void TcpServerManager::Disconnect() {
    if (!m_pSocket) return;
    m_pSocket.reset();
    isHeartBeat = false;
    Log::Info("TCP <color=#FF0000>Disconnect</color> - Socket Close");
}

void TcpServerManager::SendPacket(const Packet& packet) {
    m_isLastSendPacket = true;
    if (!m_pSocket) return;
    try {
        m_pSocket->Write(packet.ToFrame());
    } catch (const std::runtime_error& error) {
        return Fail(fmt::format("Send Exception! : {}", error.what()), del_OnSendFail);
    }
    if (packet.type != PacketHeader::HEART_BEAT) Log::Info(fmt::format("TCP Send : {}", static_cast<int>(packet.type)));
}

void TcpServerManager::SendRequest(const Packet& packet) {
    SendPacket(packet);
    // Checked again because a failed write in SendPacket closes the socket.
    if (m_pSocket) m_pSocket->ExpectAnswer();
}

void TcpServerManager::Update() {
    SendHeartBeat();
    CutFrames();
}

void TcpServerManager::SendHeartBeat() {
    const double now = Time::Now();
    // Any send since the last update restarts the interval, so heartbeats fill only quiet times.
    // With a packet noticed at 10.0 and nothing after it, the next heartbeat is due at 11.0.
    if (std::exchange(m_isLastSendPacket, false)) lastSendHeartBeatTime = now;
    if (isHeartBeat && now - lastSendHeartBeatTime >= kHeartBeatSeconds) {
        lastSendHeartBeatTime = now;
        SendPacket(PacketHeader::HEART_BEAT);
    }
}

void TcpServerManager::CutFrames() {
    try {
        // The limit bounds the work of one update; frames beyond it wait in byteStream for the
        // next.
        for (int pass = 0; pass < MaxProgressPacket; ++pass) {
            std::optional<Packet> packet = byteStream.Next();
            if (!packet) return;
            Log::Info(fmt::format("TCP Receive : {}", static_cast<int>(packet->type)));
            li_Packet.push_back(std::move(*packet));
        }
    } catch (const FrameError& error) {
        // After a malformed frame the start of the next one is unknown, so the remaining bytes are
        // dropped along with the connection. Packets already queued stay.
        byteStream = FrameReader();
        Fail(fmt::format("Receive Error : {}", error.what()), del_OnReciveFail);
    }
}

std::optional<Packet> TcpServerManager::PickMessage() {
    // The front packet is the first of its own type, so the search by type returns exactly that
    // one.
    return li_Packet.empty() ? std::nullopt : PickMessage(li_Packet.front().type);
}

// Takes the oldest packet of the type and keeps the others in order: from types 1, 2, 1, picking 2
// leaves 1, 1.
std::optional<Packet> TcpServerManager::PickMessage(PacketHeader type) {
    const auto found = std::ranges::find(li_Packet, type, &Packet::type);
    if (found == li_Packet.end()) return std::nullopt;
    Packet packet = std::move(*found);
    li_Packet.erase(found);
    return packet;
}

}  // namespace vorak
