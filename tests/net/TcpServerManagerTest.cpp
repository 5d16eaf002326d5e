/*
 * Connects the TCP client to a listener owned by the test and checks what reaches the caller.
 * Connects and failures come through four callbacks, which write to one list in order. Frames take
 * another way: Update moves them into a queue, and PickMessage takes them out.
 */
#include "net/tcp/TcpServerManager.h"

#include <gmock/gmock.h>

#include "platform/MainThread.h"
#include "support/engine/TestEngine.h"
#include "support/foundation/FatalReports.h"
#include "support/server/FrameClient.h"

namespace vorak {
namespace {

using enum PacketHeader;
using testing::ElementsAre;

class TcpClient : public testing::Test {
protected:
    void SetUp() override {
        tcp.del_OnConnect = [this] { events.push_back("connected"); };
        tcp.del_OnConnectFail = [this] { events.push_back("refused"); };
        tcp.del_OnSendFail = [this] { events.push_back("send failed"); };
        tcp.del_OnReciveFail = [this] { events.push_back("receive failed"); };
    }

    FrameClient Connect() {
        tcp.Connect("127.0.0.1", listener.Port());
        engine.Step();
        return listener.Accept();
    }

    // Returns when the client has the bytes, or has heard of the end when there are none.
    void Deliver(FrameClient& server, const std::string& bytes) {
        tcp.SendRequest({PING_CHECK});
        server.Expect(PING_CHECK);
        bytes.empty() ? server.Close() : server.SendBytes(bytes);
        engine.Step();
    }

    void Pump(float seconds) {
        const Connection pump = engine.stepped.Connect([this](float) { tcp.Update(); });
        engine.Run(seconds);
    }

    TestEngine engine;
    FatalReports fatalReports;
    FrameListener listener;
    std::vector<std::string> events;
    TcpServerManager tcp;
};

TEST_F(TcpClient, QueuesFiveFramesAtATimeEvenAfterTheEnd) {
    FrameClient server = Connect();
    std::string bytes = Packet{SYNC_TURN_END}.ToFrame();
    for (int i = 1; i < 7; ++i) bytes += Packet{GAME_END, std::to_string(i)}.ToFrame();
    Deliver(server, bytes);
    tcp.Disconnect();
    tcp.SendPacket(TURN_END);

    // Queues the turn end and games 1 to 4. Picking by type passes over the turn end but leaves it
    // in place, so it comes first when any type will do. The second Update adds 5 and 6, and the
    // new connection drops the 6 that nobody picked.
    tcp.Update();
    for (const char* body : {"1", "2", "3", "4"}) EXPECT_EQ(tcp.PickMessage(GAME_END), (Packet{GAME_END, body}));
    EXPECT_EQ(tcp.PickMessage(GAME_END), std::nullopt);
    tcp.Update();
    EXPECT_EQ(tcp.PickMessage(), Packet{SYNC_TURN_END});
    EXPECT_EQ(tcp.PickMessage(), (Packet{GAME_END, "5"}));

    const FrameClient next = Connect();
    EXPECT_EQ(tcp.PickMessage(), std::nullopt);
    EXPECT_THAT(events, ElementsAre("connected", "connected"));
}

TEST_F(TcpClient, BeatsOnlyAfterHearingFromTheServerAndASecondOfSilence) {
    FrameClient server = Connect();
    Pump(3);
    Deliver(server, Packet{PING_CHECK}.ToFrame());
    Pump(0.8f);
    // Sending restarts the second of silence, so two beats fit into the next 2.5 s. Without the
    // restart the first would come after 0.2 s and there would be three.
    tcp.SendPacket(GAME_READY);
    Pump(2.5f);
    tcp.Disconnect();
    for (const PacketHeader type : {GAME_READY, HEART_BEAT, HEART_BEAT}) server.Expect(type);
    EXPECT_EQ(server.Receive(), std::nullopt);
}

TEST_F(TcpClient, FailuresGoToTheCallerAndAreNotFatal) {
    FrameClient closing = Connect();
    Deliver(closing, "");
    FrameClient garbling = Connect();
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    Deliver(garbling, std::string("\3\0", 2));
    tcp.Update();
    const FrameClient patient = Connect();
    // The body alone is as long as the longest frame, so with its header it cannot be sent.
    tcp.SendPacket({SYNC_GAME_INFO, std::string(Packet::kLongestFrame, 'x')});
    EXPECT_FALSE(tcp.IsConnected());
    EXPECT_THAT(events,
                ElementsAre("connected", "receive failed", "connected", "receive failed", "connected", "send failed"));

    // Nothing serves this port. The second host has no IPv4 address.
    for (const char* host : {"127.0.0.1", "::1"}) {
        events.clear();
        tcp.Connect(host, 1);
        engine.Step();
        EXPECT_THAT(events, ElementsAre("refused"));
        EXPECT_EQ(tcp.isFirstConnect, host[0] != ':');
    }
}

}  // namespace
}  // namespace vorak
