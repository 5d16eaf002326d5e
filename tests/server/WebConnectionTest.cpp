#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <csignal>
#include <future>

#include "ServerTest.h"
#include "support/server/FrameClient.h"

namespace vorak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kVersionRequest = "GET /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// The real server, with deadlines short enough for a test.
class WebConnections : public testing::Test {
protected:
    // Together far more than the server has workers.
    static constexpr int kTrickling = 100;
    static constexpr int kSilent = 20;

    void SetUp() override {
        server.serverSettings["webIdleSeconds"] = 1;
        server.serverSettings["webRequestSeconds"] = 1;
        server.Restart();
    }

    std::vector<FrameClient> Connect(int count) const {
        std::vector<FrameClient> clients;
        for (int index = 0; index < count; ++index) clients.emplace_back(server.WebPort());
        return clients;
    }

    // Whether the server has closed it, waiting at most `patience`.
    static bool IsClosed(const FrameClient& client, std::chrono::milliseconds patience) {
        pollfd ready{.fd = client.Descriptor(), .events = POLLIN};
        if (poll(&ready, 1, static_cast<int>(patience.count())) != 1) return false;
        std::array<char, 512> bytes{};
        return recv(client.Descriptor(), bytes.data(), bytes.size(), MSG_DONTWAIT) <= 0;
    }

    // What arrives next; nothing when the server closes it or stays silent for a while.
    static std::string ReadSome(const FrameClient& client) {
        std::array<char, 4096> bytes{};
        pollfd ready{.fd = client.Descriptor(), .events = POLLIN};
        if (poll(&ready, 1, 3000) != 1) return "";
        const ssize_t count = recv(client.Descriptor(), bytes.data(), bytes.size(), 0);
        return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
    }

    // All that arrives on it until the server closes it, or stays silent for a while.
    static std::string ReadAll(const FrameClient& client) {
        std::string received;
        for (std::string more = ReadSome(client); !more.empty(); more = ReadSome(client)) received += more;
        return received;
    }

    ServerProcess server;
};

// Each sends a request a byte at a time, five bytes a second, which would take it ten seconds, until the server
// closes it or `bound` has passed. Gives how many the server closed.
int Trickle(std::vector<FrameClient>& clients, Clock::duration bound) {
    std::vector<bool> closed(clients.size());
    const auto end = Clock::now() + bound;
    for (std::size_t sent = 0; Clock::now() < end && std::ranges::find(closed, false) != closed.end(); ++sent) {
        for (std::size_t index = 0; index < clients.size(); ++index) {
            if (!closed[index]) clients[index].SendBytes(kVersionRequest.substr(sent % 8, 1));
        }
        const auto next = Clock::now() + 200ms;
        while (Clock::now() < next) {
            std::vector<pollfd> watched;
            for (const FrameClient& client : clients) watched.push_back({.fd = client.Descriptor(), .events = POLLIN});
            if (poll(watched.data(), watched.size(), 50) <= 0) continue;
            for (std::size_t index = 0; index < clients.size(); ++index) {
                std::array<char, 512> bytes{};
                if (watched[index].revents != 0 &&
                    recv(clients[index].Descriptor(), bytes.data(), bytes.size(), MSG_DONTWAIT) <= 0) {
                    closed[index] = true;
                }
            }
        }
    }
    return static_cast<int>(std::ranges::count(closed, true));
}

TEST_F(WebConnections, SlowOnesNeitherHoldUpAPlayerNorStayOpen) {
    std::vector<FrameClient> trickling = Connect(kTrickling);
    const std::vector<FrameClient> silent = Connect(kSilent);
    auto closed = std::async(std::launch::async, [&] { return Trickle(trickling, 4s); });

    httplib::Client player("127.0.0.1", server.WebPort());
    player.set_keep_alive(true);
    player.set_read_timeout(2s);
    for (int request = 0; request < 3; ++request) {
        const auto answer = player.Get("/version/100");
        ASSERT_TRUE(answer) << "request " << request << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
    }
    EXPECT_EQ(closed.get(), kTrickling) << "each in its time, however it trickles";
    for (const FrameClient& client : silent) EXPECT_TRUE(IsClosed(client, 1s)) << "each after its time";
}

// Each asks for a picture many times in a row and takes none of the answers, which are far more than the network
// holds, until the last of them reads everything at its leisure.
TEST_F(WebConnections, ClientsThatTakeNoAnswerHoldUpNoPlayer) {
    server.serverSettings["webIdleSeconds"] = 30;
    server.Restart();
    // More than the server has workers, each with far more than the network between them holds.
    constexpr int kUnread = 70;
    constexpr int kAsks = 12;
    constexpr std::string_view kAsk = "GET /Image/percent_ko.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::string asks;
    for (int ask = 0; ask < kAsks; ++ask) asks += kAsk;
    std::vector<FrameClient> unread = Connect(kUnread);
    for (const FrameClient& client : unread) client.SendBytes(asks);
    std::this_thread::sleep_for(500ms);

    httplib::Client player("127.0.0.1", server.WebPort());
    player.set_read_timeout(5s);
    for (int request = 0; request < 3; ++request) {
        const auto answer = player.Get("/version/100");
        ASSERT_TRUE(answer) << "request " << request << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
    }

    const std::string picture = player.Get(std::string(kAsk.substr(4, kAsk.find(" HTTP") - 4)))->body;
    const std::string answers = ReadAll(unread.back());
    std::size_t count = 0;
    for (std::size_t at = answers.find("HTTP/1.1 200 OK"); at != std::string::npos;
         at = answers.find("HTTP/1.1 200 OK", at + picture.size())) {
        EXPECT_EQ(answers.compare(answers.find("\r\n\r\n", at) + 4, picture.size(), picture), 0) << count;
        ++count;
    }
    EXPECT_EQ(count, static_cast<std::size_t>(kAsks)) << "each answer whole and in order";
}

// A phone on a slow network takes the pictures for far longer than a request may take to arrive, but never stalls for
// that long.
TEST_F(WebConnections, AnAnswerTakenSlowlyArrivesWhole) {
    constexpr std::string_view kAsk = "/Image/percent_ko.png";
    const std::string picture = httplib::Client("127.0.0.1", server.WebPort()).Get(std::string(kAsk))->body;
    constexpr int kAsks = 3;
    std::string asks;
    for (int ask = 0; ask < kAsks; ++ask) asks += fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", kAsk);
    const FrameClient phone(server.WebPort());
    phone.SendBytes(asks);

    // A quarter of a megabyte a second.
    std::array<char, 16384> bytes{};
    std::size_t received = 0;
    for (ssize_t count = 1; count > 0 && received < kAsks * picture.size(); received += std::max<ssize_t>(count, 0)) {
        std::this_thread::sleep_for(60ms);
        pollfd ready{.fd = phone.Descriptor(), .events = POLLIN};
        count = poll(&ready, 1, 3000) == 1 ? recv(phone.Descriptor(), bytes.data(), bytes.size(), 0) : 0;
    }
    EXPECT_GE(received, kAsks * picture.size()) << "cut off";
}

TEST_F(WebConnections, APlayerKeepsItsOwnForRequestsInPiecesOrInARow) {
    const FrameClient player(server.WebPort());
    player.SendBytes(kVersionRequest.substr(0, 20));
    std::this_thread::sleep_for(100ms);
    player.SendBytes(std::string(kVersionRequest.substr(20)) + std::string(kVersionRequest) +
                     std::string(kVersionRequest.substr(0, 20)));
    std::this_thread::sleep_for(100ms);
    player.SendBytes(kVersionRequest.substr(20));

    const std::string answers = ReadAll(player);
    std::size_t count = 0;
    for (std::size_t at = answers.find("HTTP/1.1 200 OK"); at != std::string::npos;
         at = answers.find("HTTP/1.1 200 OK", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3u) << answers;
    EXPECT_TRUE(IsClosed(player, 0ms)) << "once it has idled for its time";
}

TEST_F(WebConnections, AClientThatAsksBeforeSendingItsBodyIsToldToGoOnOnceOrRefusedAtOnce) {
    const auto ask = [](std::size_t length) {
        return fmt::format(
            "POST /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
            length);
    };
    const FrameClient client(server.WebPort());
    client.SendBytes(ask(3));
    EXPECT_EQ(ReadSome(client), "HTTP/1.1 100 Continue\r\n\r\n");
    client.SendBytes("p=x");
    EXPECT_THAT(ReadSome(client), testing::StartsWith("HTTP/1.1 200 OK\r\n"));

    const FrameClient greedy(server.WebPort());
    greedy.SendBytes(ask(100'000));
    EXPECT_THAT(ReadSome(greedy), testing::StartsWith("HTTP/1.1 413 ")) << "without asking for what it refuses";
}

// Such a client reads only once it has sent all, and would otherwise find the connection reset instead.
TEST_F(WebConnections, ARefusalReachesAClientThatSendsTooMuch) {
    // Time enough to send it all on a busy machine.
    server.serverSettings["webIdleSeconds"] = 20;
    server.serverSettings["webRequestSeconds"] = 20;
    server.Restart();
    // A failure to send should fail the test, not end it.
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    httplib::Client client("127.0.0.1", server.WebPort());
    const std::string tooLong(1'000'000, 'a');
    const auto body = client.Post("/version/100", tooLong, "application/x-www-form-urlencoded");
    const auto head = client.Get("/" + tooLong);
    std::signal(SIGPIPE, before);
    for (const auto& [answer, status] : {std::pair{&body, 413}, {&head, 431}}) {
        ASSERT_TRUE(*answer) << status << ": " << httplib::to_string(answer->error());
        EXPECT_EQ((*answer)->status, status);
    }
}

}  // namespace
}  // namespace vorak::server
