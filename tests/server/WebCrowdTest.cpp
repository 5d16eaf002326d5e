// Many connections at once against the real process: what one machine can hold, and what it costs the server.

#include <thread>

#include "ServerTest.h"
#include "support/server/FrameClient.h"
#include "support/server/HeldConnections.h"
#include "support/server/HttpBytes.h"

namespace vorak::server {
namespace {

using namespace std::chrono_literals;

// Far more than the server may open, for files of every kind.
constexpr int kHeld = 6000;
constexpr int kServerFiles = 4096;
constexpr auto kAttack = 25s;
// For the other connections of this process.
constexpr int kOwnFiles = 500;

// The round trips that got no answer.
long Unanswered(const std::vector<double>& times) {
    return std::ranges::count_if(times, [](double time) { return std::isinf(time); });
}

TEST(WebCrowd, OneMachineCannotTakeEveryPlayerOffline) {
    AllowOpenFiles(kHeld + kOwnFiles);
    ServerProcess server;
    server.openFiles = kServerFiles;
    server.Restart();

    std::atomic<bool> done = false;
    int mostFiles = 0;
    std::vector<double> pings;
    std::vector<double> player;
    HeldConnections::Figures held;
    {
        HeldConnections attack(server.WebPort(), kHeld);
        std::jthread pinger([&] { pings = PingRealtimePorts(server.MatchPort(), server.RelayPort(), done); });
        std::jthread phone([&] { player = AskAsPlayer(server.WebPort(), "127.0.0.2", done); });
        for (const auto end = std::chrono::steady_clock::now() + kAttack; std::chrono::steady_clock::now() < end;) {
            mostFiles = std::max(mostFiles, server.OpenFiles());
            std::this_thread::sleep_for(500ms);
        }
        done = true;
        phone.join();
        pinger.join();
        held = attack.Stop();
    }
    const std::string figures = fmt::format(
        "; the server held at most {} files of {}; the attack opened {} connections, got {} answers, had {} "
        "closed and {} open at the end",
        mostFiles, kServerFiles, held.opened, held.answers, held.closed, held.open);
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(Unanswered(player), 0) << "of the player's " << player.size() << " requests" << figures;
    EXPECT_EQ(Unanswered(pings), 0) << "of " << pings.size() << " pings" << figures;
    EXPECT_GT(held.opened, 0) << figures;
}

// Each asks for a picture and reads nothing of it, so that all but what the network holds waits in the server.
TEST(WebCrowd, ClientsThatTakeNoneOfAPictureHoldLittleOfTheServersMemory) {
    constexpr int kClients = 1000;
    constexpr std::size_t kMostMemory = 64 << 20;
    const std::string ask = PlainGet("/Image/banner_newuser.png");
    AllowOpenFiles(kClients + kOwnFiles);
    ServerProcess server;
    // No client is closed while the memory is measured.
    server.serverSettings["webIdleSeconds"] = 60;
    server.serverSettings["webRequestSeconds"] = 60;
    server.Restart();
    {
        const FrameClient first(server.WebPort());
        first.SendBytes(ask);
        const auto picture = ReceiveAnswer(first);
        ASSERT_TRUE(picture && picture->status == 200 && picture->body.size() > kMostMemory / kClients)
            << "a picture larger than each client's share";
    }
    const std::size_t before = server.ResidentBytes();

    std::vector<FrameClient> clients;
    for (int index = 0; index < kClients; ++index) clients.emplace_back(server.WebPort()).SendBytes(ask);
    std::size_t most = 0;
    for (int sample = 0; sample < 30; ++sample) {
        most = std::max(most, server.ResidentBytes());
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LE(most - std::min(most, before), kMostMemory)
        << fmt::format("{:.1f} MiB before, {:.1f} MiB at most", before / 1048576.0, most / 1048576.0);
}

}  // namespace
}  // namespace vorak::server
