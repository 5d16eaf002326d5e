#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <csignal>
#include <future>
#include <thread>

#include "ServerTest.h"
#include "foundation/Strings.h"
#include "platform/Files.h"
#include "server/web/WebFraming.h"
#include "support/server/FrameClient.h"
#include "support/server/HttpBytes.h"
#include "support/server/ShapedLink.h"

namespace vorak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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

    void UseDefaultDeadlines() {
        server.serverSettings.erase("webIdleSeconds");
        server.serverSettings.erase("webRequestSeconds");
        server.Restart();
    }

    // The path of the table archive, and the archive itself.
    std::pair<std::string, std::string> Archive() const {
        const int version = ApiClient(ApiClient::OverHttp(server.WebPort())).Call("version/100")["csvVer"];
        std::string path = fmt::format("/csv_{}.zip", version);
        const auto archive = httplib::Client("127.0.0.1", server.WebPort()).Get(path);
        if (!archive || archive->status != 200) throw std::runtime_error("no table archive");
        return {std::move(path), archive->body};
    }

    ServerProcess server;
};

// A phone on a slow link, which takes what arrives at its own pace.
//
// A small receive buffer makes the loopback acknowledge the bytes about as they are taken, as a slow link does: one
// that takes 2 KB a second is acknowledged 6 KB at a time, every 3 seconds. With the system's buffer the loopback,
// whose segments are 64 KB, offers no window for up to 30 seconds at a time, as a slow link with a deep queue may: the
// server's time for an answer that stands still covers that.
class SlowReader {
public:
    static constexpr int kReceiveBuffer = 4096;

    struct Pace {
        int bytesPerSecond = 0;
        // 0 leaves the system's.
        int receiveBuffer = kReceiveBuffer;
        // Once it has this much, it takes nothing for `pause`, as a phone that loses its signal for a while.
        std::size_t pauseAt = 0;
        Clock::duration pause{};
    };

    SlowReader(int port, const Pace& pace, std::string_view request)
        : client_(port, {.receiveBuffer = pace.receiveBuffer}), pace_(pace) {
        client_.SendBytes(request);
    }

    // Takes what its pace allows by now. False once its answer is whole or the server has closed the connection.
    bool Step() {
        if (isDone_) return false;
        const auto now = Clock::now();
        if (pace_.pause > Clock::duration() && !resumeAt_ && received_.size() >= pace_.pauseAt) {
            resumeAt_ = now + pace_.pause;
        }
        if (resumeAt_ && now < *resumeAt_) return true;
        const auto reading = now - start_ - (resumeAt_ ? pace_.pause : Clock::duration());
        const auto allowed =
            static_cast<std::size_t>(std::chrono::duration<double>(reading).count() * pace_.bytesPerSecond);
        if (allowed <= received_.size()) return true;
        std::string bytes(allowed - received_.size(), '\0');
        const ssize_t count = recv(client_.Descriptor(), bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        if (count > 0) {
            received_.append(bytes.data(), static_cast<std::size_t>(count));
            const std::vector<HttpAnswer> answers = ReadAnswers(received_);
            isDone_ = !answers.empty() && answers.front().whole;
        } else {
            isDone_ = true;
        }
        return !isDone_;
    }

    // What arrived of the answer's body.
    std::string Body() const {
        const std::vector<HttpAnswer> answers = ReadAnswers(received_);
        return answers.empty() ? "" : answers.front().body;
    }
    std::size_t Received() const { return received_.size(); }

private:
    FrameClient client_;
    Pace pace_;
    Clock::time_point start_ = Clock::now();
    std::optional<Clock::time_point> resumeAt_;
    std::string received_;
    bool isDone_ = false;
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
    const std::string answers = ReceiveAll(unread.back());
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

    const std::string answers = ReceiveAll(player);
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
    EXPECT_EQ(ReceiveSome(client), "HTTP/1.1 100 Continue\r\n\r\n");
    client.SendBytes("p=x");
    EXPECT_THAT(ReceiveSome(client), testing::StartsWith("HTTP/1.1 200 OK\r\n"));

    const FrameClient greedy(server.WebPort());
    greedy.SendBytes(ask(100'000));
    EXPECT_THAT(ReceiveSome(greedy), testing::StartsWith("HTTP/1.1 413 ")) << "without asking for what it refuses";

    // HTTP/1.0 knows no such answer, and its client would take it for the last.
    std::string older = ask(3);
    older.replace(older.find("HTTP/1.1"), 8, "HTTP/1.0");
    const FrameClient elder(server.WebPort());
    elder.SendBytes(older);
    EXPECT_EQ(ReceiveSome(elder, 500ms), "") << "nothing until it has sent its body";
    elder.SendBytes("p=x");
    EXPECT_THAT(ReceiveSome(elder), testing::StartsWith("HTTP/1.0 200 OK\r\n"));

    // One that sends its body without waiting, and whose system acknowledges the interim answer only after the answer
    // has gone out, as on any link slower than this one.
    const FrameClient eager(server.WebPort());
    const int later = 0;
    ASSERT_EQ(setsockopt(eager.Descriptor(), IPPROTO_TCP, TCP_QUICKACK, &later, sizeof later), 0);
    eager.SendBytes(ask(3) + "p=x");
    EXPECT_THAT(ReceiveAll(eager, 1s), testing::HasSubstr("HTTP/1.1 200 OK\r\n"));
}

// Such a client reads only once it has sent all, and would otherwise find the connection reset instead. After a
// refusal the server reads no more than a request may hold, so that is what each sends, the body in pieces so that
// it is still sending for longer than the server waits between looks at a connection: past that, only the systems'
// buffers stand between such a client and a reset, and one that keeps sending is closed (see below).
TEST_F(WebConnections, ARefusalReachesAClientThatSendsTooMuch) {
    // Time enough to send it all on a busy machine.
    server.serverSettings["webIdleSeconds"] = 20;
    server.serverSettings["webRequestSeconds"] = 20;
    server.Restart();
    // A failure to send should fail the test, not end it.
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    httplib::Client client("127.0.0.1", server.WebPort());
    const std::string tooLong(kLongestWebHead + kMostWebBodyBytes, 'a');
    constexpr std::size_t kPieces = 4;
    const auto body = client.Post(
        "/version/100", tooLong.size(),
        [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0) std::this_thread::sleep_for(400ms);
            return sink.write(tooLong.data() + offset, std::min(tooLong.size() / kPieces, tooLong.size() - offset));
        },
        "application/x-www-form-urlencoded");
    const auto head = client.Get("/" + tooLong);
    std::signal(SIGPIPE, before);
    for (const auto& [answer, status] : {std::pair{&body, 413}, {&head, 431}}) {
        ASSERT_TRUE(*answer) << status << ": " << httplib::to_string(answer->error());
        EXPECT_EQ((*answer)->status, status);
    }
}

// A new install downloads the tables before anything else, and on a slow link TCP may stand still for far longer than
// a connection may idle between requests.
//
// Here the reader is slow, not the link: the system's buffer takes about 130 KB of the answer at once, and Linux opens
// its window again only once the reader has taken most of that, 63 s later at 2 KB/s, within the server's default
// send time.
TEST_F(WebConnections, PlayersOnSlowLinksGetTheTablesWhole) {
    UseDefaultDeadlines();
    const auto [path, archive] = Archive();
    constexpr int kKibibyte = 1024;
    struct Phone {
        std::string_view link;
        SlowReader reader;
    };
    std::vector<Phone> phones;
    const auto add = [&](std::string_view link, const SlowReader::Pace& pace) {
        phones.push_back({link, SlowReader(server.WebPort(), pace, PlainGet(path))});
    };
    add("8 KB/s", {.bytesPerSecond = 8 * kKibibyte});
    add("2 KB/s", {.bytesPerSecond = 2 * kKibibyte});
    add("8 KB/s, the system's buffer", {.bytesPerSecond = 8 * kKibibyte, .receiveBuffer = 0});
    add("2 KB/s, the system's buffer", {.bytesPerSecond = 2 * kKibibyte, .receiveBuffer = 0});
    add("8 KB/s, 20 s without a signal midway",
        {.bytesPerSecond = 8 * kKibibyte, .pauseAt = archive.size() / 2, .pause = 20s});
    // The slowest take about 150 s, and get twice that.
    const auto end = Clock::now() + std::chrono::seconds(archive.size() / kKibibyte);
    for (bool going = true; going && Clock::now() < end; std::this_thread::sleep_for(50ms)) {
        going = false;
        for (Phone& phone : phones) going = phone.reader.Step() || going;
    }
    for (const Phone& phone : phones) {
        EXPECT_EQ(phone.reader.Body().size(), archive.size())
            << phone.link << ", after " << phone.reader.Received() << " bytes";
        EXPECT_TRUE(phone.reader.Body() == archive) << phone.link;
    }
}

// On a slow link with a deep queue, as phone networks have, a segment that the queue drops is sent again only once the
// retransmission timer, which has grown to tens of seconds, runs out, and nothing is acknowledged meanwhile. The client
// reads what arrives at once, and the server has its default times.
TEST(WebShapedLinks, TheTablesCrossASlowLinkWithADeepQueueWhole) {
    const std::string archive = Files::Read(Paths::Baked() / "tables" / "csv.zip").value();
    const std::string path =
        fmt::format("/csv_{}.zip", Strings::Trim(Files::Read(Paths::Baked() / "tables" / "version").value()));
    constexpr std::array kQueues{10s, 30s};
    std::vector<std::unique_ptr<ShapedLink>> links;
    try {
        // 2 KB a second.
        for (const auto queue : kQueues) {
            links.push_back(std::make_unique<ShapedLink>(ShapedLink::Shape{.bitsPerSecond = 16'384, .queue = queue}));
        }
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    std::vector<std::unique_ptr<ServerProcess>> servers;
    for (const auto& link : links) {
        auto& server = *servers.emplace_back(std::make_unique<ServerProcess>());
        server.address = ShapedLink::kServerAddress;
        server.networkNamespace = link->ServerNamespace();
        server.Restart();
    }

    std::vector<std::string> bodies(links.size());
    std::vector<double> seconds(links.size());
    {
        std::vector<std::jthread> phones;
        for (std::size_t index = 0; index < links.size(); ++index) {
            phones.emplace_back([&, index] {
                links[index]->AsClient([&] {
                    httplib::Client phone(ShapedLink::kServerAddress, servers[index]->WebPort());
                    // Longer than the server waits, so that it is the server that gives up.
                    phone.set_read_timeout(120s);
                    const auto start = Clock::now();
                    phone.Get(path, [&](const char* data, std::size_t size) {
                        bodies[index].append(data, size);
                        return true;
                    });
                    seconds[index] = std::chrono::duration<double>(Clock::now() - start).count();
                });
            });
        }
    }
    for (std::size_t index = 0; index < links.size(); ++index) {
        EXPECT_EQ(bodies[index].size(), archive.size())
            << "a queue of " << kQueues[index].count() << " s, after " << seconds[index] << " s";
        EXPECT_TRUE(bodies[index] == archive) << kQueues[index].count() << " s";
    }
}

// Its time is the one for an answer that stands still, not the shorter one for idling between requests; and asking
// again does not start it anew while some of an answer still waits.
TEST_F(WebConnections, AClientThatTakesNothingOfItsAnswerIsClosedInItsTime) {
    constexpr auto kSendTime = 3s;
    server.serverSettings["webSendSeconds"] = kSendTime.count();
    server.serverSettings["webRequestSeconds"] = 30;
    server.Restart();
    const std::string path = Archive().first;
    // Once the server has closed the connections that fetched it.
    std::this_thread::sleep_for(300ms);
    const int files = server.OpenFiles();
    const FrameClient client(server.WebPort(), {.receiveBuffer = SlowReader::kReceiveBuffer});
    client.SendBytes(PlainGet(path));
    // Its answers are far more than its window, and far less than the server hands the system, so that the server
    // waits for its next request with some of them out.
    const FrameClient asking(server.WebPort(), {.receiveBuffer = SlowReader::kReceiveBuffer});
    std::string asks;
    for (int ask = 0; ask < 40; ++ask) asks += kVersionRequest;
    asking.SendBytes(asks);
    for (const FrameClient* each : {&client, &asking}) {
        pollfd begun{.fd = each->Descriptor(), .events = POLLIN};
        ASSERT_EQ(poll(&begun, 1, 3000), 1) << "no answer";
    }

    // Counted in the server, since the system may still hold what it has taken of the answer, and deliver it after
    // the server has closed the connection.
    const auto start = Clock::now();
    const auto patience = kSendTime + 3s;
    bool wasOpen = false;
    for (auto next = start; server.OpenFiles() > files && Clock::now() < start + patience;) {
        if (Clock::now() >= next) {
            (void)!send(asking.Descriptor(), kVersionRequest.data(), kVersionRequest.size(), MSG_NOSIGNAL);
            next += 1s;
        }
        if (Clock::now() < start + kSendTime - 1s) wasOpen = server.OpenFiles() >= files + 2;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(wasOpen) << "closed before its time";
    EXPECT_LE(server.OpenFiles(), files) << "still open after " << patience.count() << " s";
}

// What a client sends after its refusal is thrown away, but no more than a request may hold, so that one that keeps
// sending cannot keep the connections' thread busy.
TEST_F(WebConnections, AClientThatKeepsSendingAfterItsRefusalIsClosedSoon) {
    const FrameClient client(server.WebPort());
    constexpr int kSendBuffer = 65536;
    ASSERT_EQ(setsockopt(client.Descriptor(), SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer), 0);
    client.SendBytes(
        "POST /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 1000000000\r\n\r\n");
    // Far more than the system's buffers on both sides hold.
    constexpr std::size_t kMost = 64 << 20;
    const std::string flood(kSendBuffer, 'a');
    std::size_t sent = 0;
    bool isClosed = false;
    for (const auto end = Clock::now() + 10s; !isClosed && sent < kMost && Clock::now() < end;) {
        pollfd writable{.fd = client.Descriptor(), .events = POLLOUT};
        if (poll(&writable, 1, 100) != 1) continue;
        const ssize_t count = send(client.Descriptor(), flood.data(), flood.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) sent += static_cast<std::size_t>(count);
        isClosed = count < 0 && errno != EAGAIN && errno != EINTR;
    }
    EXPECT_TRUE(isClosed) << "still open after " << sent << " bytes";
    EXPECT_LT(sent, 2u << 20) << "bytes taken before it closed";
    const std::vector<HttpAnswer> answers = ReadAnswers(ReceiveAll(client, 1s));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().status, 413);
}

// Once it has read what a request may hold, the server reads no more, but the connection stays until what was answered
// before is taken, since closing it with bytes unread would reset it and throw away what is still on its way.
TEST_F(WebConnections, AClientThatKeepsSendingAfterItsRefusalGetsItsAnswersWhole) {
    const FrameClient client(server.WebPort(), {.receiveBuffer = SlowReader::kReceiveBuffer});
    constexpr int kAsks = 40;
    std::string asks;
    for (int ask = 0; ask < kAsks; ++ask) asks += kVersionRequest;
    client.SendBytes(
        asks +
        "POST /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 1000000000\r\n\r\n");
    const std::string flood(65536, 'a');
    for (const auto end = Clock::now() + 1s; Clock::now() < end;) {
        pollfd writable{.fd = client.Descriptor(), .events = POLLOUT};
        if (poll(&writable, 1, 100) != 1) continue;
        if (send(client.Descriptor(), flood.data(), flood.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN &&
            errno != EINTR) {
            break;
        }
    }
    const std::vector<HttpAnswer> answers = ReadAnswers(ReceiveAll(client, 2s));
    ASSERT_EQ(answers.size(), kAsks + 1u);
    EXPECT_TRUE(answers.back().whole);
    EXPECT_EQ(answers.back().status, 413);
    EXPECT_TRUE(IsClosed(client, 2s)) << "once it has them";
}

TEST_F(WebConnections, AStopClosesTheIdleConnectionsAndFinishesTheAnswersBeingSent) {
    UseDefaultDeadlines();
    const auto [path, archive] = Archive();
    const FrameClient idle(server.WebPort());
    idle.SendBytes(kVersionRequest);
    ASSERT_TRUE(ReceiveAnswer(idle));
    // About five seconds for the archive.
    SlowReader reader(server.WebPort(), {.bytesPerSecond = 64 * 1024}, PlainGet(path));
    for (const auto stop = Clock::now() + 1s; Clock::now() < stop && reader.Step();) std::this_thread::sleep_for(50ms);

    server.Terminate();
    EXPECT_TRUE(IsClosed(idle, 2s)) << "the idle connection";
    for (const auto end = Clock::now() + 60s; Clock::now() < end && reader.Step();) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(reader.Body().size(), archive.size()) << "after " << reader.Received() << " bytes";
    EXPECT_TRUE(reader.Body() == archive);
    const auto status = server.WaitForExit(10s);
    ASSERT_TRUE(status) << "it still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

}  // namespace
}  // namespace vorak::server
