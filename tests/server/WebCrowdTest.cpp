// Many connections at once against the real process: what one machine can hold, and what it costs the server.

#include <sys/socket.h>

#include <cstdlib>
#include <thread>

#include "ServerTest.h"
#include "support/server/ApiClient.h"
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

// The address sanitizer keeps what a program frees aside for a while, and then a server's resident memory says
// little of what it holds; the servers that these tests measure take freed memory back at once.
void LetServersReuseFreedMemory() {
#if __has_feature(address_sanitizer)
    const char* given = std::getenv("ASAN_OPTIONS");
    const std::string options = given ? std::string(given) + ":quarantine_size_mb=0" : "quarantine_size_mb=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
#endif
}

// The round trips that got no answer.
long Unanswered(const std::vector<double>& times) {
    return std::ranges::count_if(times, [](double time) { return std::isinf(time); });
}

TEST(WebCrowd, OneMachineCannotTakeEveryPlayerOffline) {
    AllowOpenFiles(kHeld + kOwnFiles);
    ServerProcess server;
    server.openFiles = kServerFiles;
    // As many as a carrier's address may bring, so that the open files, and not the share of one address, are what
    // the web runs out of first.
    server.serverSettings["webConnectionsPerAddress"] = kHeld;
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

// Connections that each send a byte of a request at once and one more every second, so that they are never idle, from
// several addresses, each coming back at once when the server closes it; against them, a player at another address
// on fresh connections and a busy player on one kept-alive connection.
struct Trickling {
    int addresses = 0;
    int perAddress = 0;
    // Those of this process when not set.
    std::optional<int> serverFiles;
};

void ExpectEveryAddressKeepsItsShare(const Trickling& attack) {
    constexpr auto kFor = 20s;
    // For the attack to take every place.
    constexpr auto kTaking = 2s;
    AllowOpenFiles(attack.addresses * attack.perAddress + kOwnFiles);
    ServerProcess server;
    server.openFiles = attack.serverFiles;
    server.Restart();

    const auto [player, busy, held] =
        TrickleAgainstPlayers(server.WebPort(), attack.addresses, attack.perAddress, kFor, kTaking);
    const std::string figures = fmt::format(
        "; the busy player had {} of {} requests answered; the attack opened {} connections, got {} answers, had {} "
        "closed and {} open at the end",
        busy.answered, busy.sent, held.opened, held.answers, held.closed, held.open);
    ASSERT_FALSE(player.empty());
    EXPECT_LE(Unanswered(player), std::ssize(player) / 100)
        << "of the player's " << player.size() << " requests" << figures;
    ASSERT_GT(busy.sent, 0);
    EXPECT_LE(busy.sent - busy.answered, busy.sent / 100) << figures;
    EXPECT_GT(held.closed, 0) << figures;
}

TEST(WebCrowd, AFewAddressesThatNeverIdleLeaveOthersTheirShare) {
    ExpectEveryAddressKeepsItsShare({.addresses = 4, .perAddress = 1024, .serverFiles = kServerFiles});
}

TEST(WebCrowd, ElevenAddressesThatNeverIdleLeaveOthersTheirShareOfTheDefaultPlaces) {
    ExpectEveryAddressKeepsItsShare({.addresses = 11, .perAddress = 1000});
}

// Connections that idle and receive for long, so that only making room closes them.
void KeepConnectionsLong(ServerProcess& server) {
    server.serverSettings["webIdleSeconds"] = 30;
    server.serverSettings["webRequestSeconds"] = 30;
    server.Restart();
}

// Asks for the smallest answer and has it, with that status, in time.
bool IsAnswered(const FrameClient& client, int status = 200) {
    client.SendBytes(kVersionRequest);
    const auto answer = ReceiveAnswer(client);
    return answer && answer->status == status;
}

// With every place taken, the address that holds the most makes room for a newcomer from another, by its connection
// idle longest, then by the one whose request has been arriving longest; not for a newcomer of its own. An address at
// its own limit makes room from its own.
TEST(WebCrowd, TheLongestIdleMakesRoomAndEachAddressHasItsShare) {
    ServerProcess server;
    server.serverSettings["webConnections"] = 4;
    KeepConnectionsLong(server);
    const auto answered = [](const FrameClient& client) { return IsAnswered(client); };
    const auto turnedAway = [](const FrameClient& client) { return IsAnswered(client, 503) && IsClosed(client, 2s); };
    const FrameClient::Origin other{.address = "127.0.0.2"};

    std::vector<FrameClient> kept;
    for (int index = 0; index < 4; ++index) {
        ASSERT_TRUE(answered(kept.emplace_back(server.WebPort()))) << index;
        std::this_thread::sleep_for(20ms);
    }
    // It began to send before the others idled.
    kept[0].SendBytes(kVersionRequest.substr(0, 3));
    EXPECT_TRUE(turnedAway(FrameClient(server.WebPort()))) << "no room for the address that holds every place";
    const FrameClient newcomer(server.WebPort(), other);
    EXPECT_TRUE(answered(newcomer)) << "room is made";
    EXPECT_TRUE(IsClosed(kept[1], 2s)) << "by the one that idled longest";
    for (const int index : {0, 2, 3}) EXPECT_FALSE(IsClosed(kept[index], 0ms)) << index;

    for (const int index : {2, 3}) {
        kept[index].SendBytes(kVersionRequest.substr(0, 3));
        std::this_thread::sleep_for(20ms);
    }
    newcomer.SendBytes(kVersionRequest.substr(0, 3));
    const FrameClient late(server.WebPort(), {.address = "127.0.0.3"});
    EXPECT_TRUE(answered(late)) << "room is made while every one is sending";
    EXPECT_TRUE(IsClosed(kept[0], 2s)) << "by the one that has sent longest";
    for (const int index : {2, 3}) EXPECT_FALSE(IsClosed(kept[index], 0ms)) << index;
    EXPECT_FALSE(IsClosed(newcomer, 0ms)) << "an address that holds less";
    EXPECT_TRUE(turnedAway(FrameClient(server.WebPort()))) << "no address holds more than its two";

    server.serverSettings["webConnections"] = 100;
    server.serverSettings["webConnectionsPerAddress"] = 2;
    server.Restart();
    const FrameClient::Origin carrier{.address = "127.0.0.3"};
    const FrameClient first(server.WebPort(), carrier);
    const FrameClient second(server.WebPort(), carrier);
    EXPECT_TRUE(answered(first) && answered(second));
    const FrameClient third(server.WebPort(), carrier);
    EXPECT_TRUE(answered(third)) << "its own make room";
    EXPECT_TRUE(IsClosed(first, 2s));
    EXPECT_FALSE(IsClosed(second, 0ms));
    EXPECT_TRUE(answered(FrameClient(server.WebPort(), {.address = "127.0.0.4"}))) << "another address";
}

// The server has handed the last of a phone's answer to the system, and the phone's link stands still before it has
// taken it: that connection still has an answer on its way, and one that idles goes before it.
TEST(WebCrowd, AnAnswerStillOnItsWayMakesRoomAfterTheIdle) {
    ServerProcess server;
    server.serverSettings["webConnectionsPerAddress"] = 2;
    KeepConnectionsLong(server);
    const int version = ApiClient(ApiClient::OverHttp(server.WebPort())).Call("version/100")["csvVer"];
    const std::string request = PlainGet(fmt::format("/csv_{}.zip", version));
    const FrameClient fetch(server.WebPort());
    fetch.SendBytes(request);
    const auto archive = ReceiveAnswer(fetch);
    ASSERT_TRUE(archive && archive->status == 200);

    const FrameClient::Origin carrier{.address = "127.0.0.3"};
    const FrameClient phone(server.WebPort(), {.address = carrier.address, .receiveBuffer = 4096});
    phone.SendBytes(request);
    std::string received;
    // What is left is far less than the systems of either side hold, so that the server has sent all of it.
    const std::size_t until = archive->body.size() - 12 * 1024;
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         received.size() < until && std::chrono::steady_clock::now() < end;) {
        const std::string bytes = ReceiveSome(phone, 1s, std::min<std::size_t>(until - received.size(), 65536));
        if (bytes.empty()) break;
        received += bytes;
    }
    // Past the server's next look at what the phone has taken.
    std::this_thread::sleep_for(1500ms);
    const FrameClient idle(server.WebPort(), carrier);
    ASSERT_TRUE(IsAnswered(idle));
    // Until its next look, a second later, the server cannot tell that this one has taken its answer either.
    std::this_thread::sleep_for(2s);

    const FrameClient third(server.WebPort(), carrier);
    EXPECT_TRUE(IsAnswered(third)) << "its own make room";
    EXPECT_TRUE(IsClosed(idle, 2s)) << "by the one that idles";
    received += ReceiveAll(phone, 1s);
    const std::vector<HttpAnswer> answers = ReadAnswers(received);
    ASSERT_EQ(answers.size(), 1u) << received.size() << " bytes";
    EXPECT_TRUE(answers.front().whole) << answers.front().body.size() << " of " << archive->body.size();
    // Closed, it would have had the rest all the same from its system, but not its connection.
    EXPECT_TRUE(IsAnswered(phone)) << "on the same connection";
}

// Clients that find no room and go on sending, as fast as they can, are turned away without holding up the players.
TEST(WebCrowd, ClientsTurnedAwayWhileTheySendHoldUpNoPlayer) {
    constexpr int kSenders = 4;
    constexpr auto kFlood = 5s;
    // No speed target, which is the benchmark's: a server that reads a sender dry holds the player's typical answer
    // up for 190 to 240 ms, where a player on a busy machine under the sanitizers waits some 30 ms at worst.
    constexpr double kMostMedianMilliseconds = 100;
    // A few, all taken by the senders' address, which then holds the most. The player's next connection makes room
    // while the server has yet to see its last one close.
    constexpr int kPlaces = 4;
    ServerProcess server;
    server.serverSettings["webConnections"] = kPlaces;
    server.Restart();
    // The places of the senders' address.
    std::vector<FrameClient> kept;
    for (int place = 0; place < kPlaces; ++place) kept.emplace_back(server.WebPort());

    std::atomic<bool> done = false;
    std::atomic<int> turnedAway = 0;
    std::vector<double> player;
    {
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < kSenders; ++sender) {
            senders.emplace_back([&] {
                const std::string flood(1 << 20, 'a');
                while (!done) {
                    const FrameClient client(server.WebPort());
                    while (!done && send(client.Descriptor(), flood.data(), flood.size(), MSG_NOSIGNAL) > 0) {
                    }
                    ++turnedAway;
                }
            });
        }
        std::jthread phone([&] { player = AskAsPlayer(server.WebPort(), "127.0.0.2", done); });
        std::this_thread::sleep_for(kFlood);
        done = true;
    }
    std::ranges::sort(player);
    ASSERT_FALSE(player.empty());
    const double median = player[player.size() / 2];
    const double ninetyNinth = player[player.size() * 99 / 100];
    const std::string figures =
        fmt::format("of the player's {} requests: median {:.1f} ms, 99% within {:.1f} ms; {} clients turned away",
                    player.size(), median, ninetyNinth, turnedAway.load());
    EXPECT_EQ(Unanswered(player), 0) << figures;
    EXPECT_LE(median, kMostMedianMilliseconds) << figures;
}

// Each asks for a picture and reads nothing of it, so that all but what the network holds waits in the server.
TEST(WebCrowd, ClientsThatTakeNoneOfAPictureHoldLittleOfTheServersMemory) {
    constexpr int kClients = 1000;
    constexpr std::size_t kMostMemory = 64 << 20;
    const std::string ask = PlainGet("/Image/banner_newuser.png");
    AllowOpenFiles(kClients + kOwnFiles);
    LetServersReuseFreedMemory();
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

// Each asks for a picture by a name of its own, as long as a request may carry, that no picture has: what the server
// keeps of the files that it serves must not grow with what clients ask for.
TEST(WebCrowd, AsksForPicturesThatDoNotExistHoldNoMemory) {
    constexpr int kConnections = 80;
    constexpr int kAsks = 50;
    constexpr std::size_t kNameLength = 8000;
    constexpr std::size_t kMostMemory = 16 << 20;
    LetServersReuseFreedMemory();
    ServerProcess server;
    const std::size_t before = server.ResidentBytes();
    for (int connection = 0; connection < kConnections; ++connection) {
        std::string asks;
        for (int ask = 0; ask < kAsks; ++ask) {
            const std::string path = fmt::format("/Image/{:0>{}}.png", connection * kAsks + ask, kNameLength);
            asks += ask + 1 < kAsks
                        ? PlainGet(path)
                        : fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", path);
        }
        const FrameClient client(server.WebPort());
        client.SendBytes(asks);
        const std::vector<HttpAnswer> answers = ReadAnswers(ReceiveAll(client));
        ASSERT_EQ(answers.size(), static_cast<std::size_t>(kAsks)) << connection;
        for (const HttpAnswer& answer : answers) ASSERT_EQ(answer.status, 404) << answer.head;
    }
    const std::size_t after = server.ResidentBytes();
    EXPECT_LE(after - std::min(after, before), kMostMemory) << fmt::format(
        "{:.1f} MiB before, {:.1f} MiB after {} asks", before / 1048576.0, after / 1048576.0, kConnections * kAsks);
}

}  // namespace
}  // namespace vorak::server
