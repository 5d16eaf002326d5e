// What the web server makes of the bytes of a request, sent to the real process as an attacker or a proxy would.

#include <thread>

#include "ServerTest.h"
#include "foundation/SubUtil.h"
#include "support/server/FrameClient.h"
#include "support/server/HttpBytes.h"

namespace vorak::server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

// Gives each test a server process of its own and a player already logged in to it. The tests send
// raw bytes through a FrameClient and use `player` to prepare sound requests and to ask what the
// server has booked.
class WebRequests : public testing::Test {
protected:
    static constexpr int kGold = 500;

    void SetUp() override {
        AccountSeed(server.DataFolder()).Add({.channelId = "spender", .gold = kGold});
        player.LogIn("spender");
    }

    // Syncs before it reads: what a test sends through a FrameClient bypasses `player`, whose
    // goods would otherwise still show its own last answer.
    int Gold() {
        player.Call("play/user/sync");
        return player.goods.at("gold");
    }

    // A request that spends gold when it runs.
    std::string Spending() const {
        return Render(player.Prepare("play/user/consumeToken", {{"gold", 1}, {"ruby", 0}}));
    }

    ServerProcess server;
    ApiClient player{ApiClient::OverHttp(server.WebPort())};
};

// Behind a proxy that shares its connections between players, a request that the server finds inside another would be
// one player's, and its answer would reach another.
TEST_F(WebRequests, ARequestHiddenInAnotherNeverRuns) {
    // Ends the headers and announces `length` bytes of body. The spending request that follows has
    // just that size, so a server that ignored the body would find a whole request where the next
    // one may start.
    const auto head = [](std::string_view start, std::string_view headers, std::size_t length) {
        return fmt::format("{}\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n", start, headers, length);
    };
    // Each spending request has a transaction of its own, of the same length.
    const std::size_t length = Spending().size();
    // All but the HTTP/1.2 case announce the spending request as their body. That one stops after
    // its first line, so the spending request's own first line stands where a header should.
    const struct {
        const char* name;
        std::string before;
        // Its end can be told, and its answer is the version's.
        bool isSound = false;
    } cases[] = {
        {"a GET with a body", head("GET /version/100 HTTP/1.1", "", length), true},
        {"a compressed body", head("POST /version/100 HTTP/1.1", "Content-Encoding: gzip\r\n", length)},
        {"a length whose line ends in a bare LF",
         fmt::format("POST /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\nAccept: */*\r\n\r\n",
                     length)},
        {"an unknown method with a body", head("FROB /version/100 HTTP/1.1", "", length)},
        {"a version of HTTP that does not exist, before the request's lines", "GET /version/100 HTTP/1.2\r\n"},
        {"a NUL in the path", head("GET /version\0/100 HTTP/1.1"s, "", length)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Gold();
        const FrameClient client(server.WebPort());
        client.SendBytes(c.before + Spending());
        const std::vector<HttpAnswer> answers = ReadAnswers(ReceiveAll(client));
        EXPECT_EQ(Gold(), before) << "the hidden request ran";
        EXPECT_EQ(answers.size(), 1u);
        if (answers.empty()) continue;
        if (c.isSound) {
            EXPECT_EQ(answers[0].status, 200);
        } else {
            // A refusal has to close the connection: left open, it would let the bytes that remain
            // be read as a request.
            EXPECT_GE(answers[0].status, 400);
            EXPECT_TRUE(answers[0].Closes()) << answers[0].head;
            EXPECT_TRUE(IsClosed(client, 0ms)) << "after its refusal";
        }
    }

    // The control: such a request does spend when sent alone, say from 500 to 499. Without it, the
    // cases above would also pass with a request that could never run.
    const int before = Gold();
    const FrameClient honest(server.WebPort());
    honest.SendBytes(Spending());
    ASSERT_TRUE(ReceiveAnswer(honest));
    EXPECT_EQ(Gold(), before - 1) << "the same request, on its own, spends";
}

TEST_F(WebRequests, ARequestInARowAfterARefusedOneGetsNoAnswerOfAnother) {
    const FrameClient client(server.WebPort());
    // The `s` suffix keeps the whole literal. As a plain C string it would end at the NUL, and the
    // first request would be cut off within its path.
    client.SendBytes("GET /version\0/100 HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n"s +
                     std::string(kVersionRequest));
    const std::vector<HttpAnswer> answers = ReadAnswers(ReceiveAll(client));
    ASSERT_EQ(answers.size(), 1u) << "the refusal alone";
    EXPECT_GE(answers[0].status, 400);
    EXPECT_TRUE(IsClosed(client, 0ms));
}

// HTTP/1.1 names the host of every request once, and lets a client send an empty line before a request, as some do
// after a body.
TEST_F(WebRequests, AnHttp11RequestNamesOneHostAndMayFollowAnEmptyLine) {
    const std::string request(kVersionRequest);
    const std::string older = "GET /version/100 HTTP/1.0\r\n\r\n";
    const struct {
        const char* name;
        // Sent a moment apart.
        std::vector<std::string> parts;
        // One status for each expected answer, in order. Where a request without a host comes
        // before a sound one, the lone 400 says that the second gets no answer. A 400 in last
        // place also asks for a closed connection.
        std::vector<int> statuses;
    } cases[] = {
        {"an HTTP/1.1 request without a host", {"GET /version/100 HTTP/1.1\r\nAccept: */*\r\n\r\n"}, {400}},
        {"two hosts", {"GET /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: 127.0.0.2\r\n\r\n"}, {400}},
        {"two hosts in HTTP/1.0", {"GET /version/100 HTTP/1.0\r\nHost: 127.0.0.1\r\nhost: 127.0.0.2\r\n\r\n"}, {400}},
        {"an HTTP/1.0 request without a host", {older}, {200}},
        {"a host and a path", {"GET /version/100 HTTP/1.1\r\nHost: 127.0.0.1/version\r\n\r\n"}, {400}},
        {"two hosts in one line", {"GET /version/100 HTTP/1.1\r\nHost: 127.0.0.1 127.0.0.2\r\n\r\n"}, {400}},
        {"an address in brackets and a port", {"GET /version/100 HTTP/1.1\r\nHost: [::1]:8080\r\n\r\n"}, {200}},
        {"an empty line before", {"\r\n" + request}, {200}},
        {"a bare LF before", {"\n" + request}, {200}},
        {"an empty line on its own, then the request", {"\r\n", "\r", "\n" + request}, {200}},
        {"an empty line between two requests in a row", {request + "\r\n" + request}, {200, 200}},
        {"an empty line after a body", {Render(player.Prepare("play/user/sync", {})) + "\r\n", request}, {200, 200}},
        {"an empty line before a request without a host", {"\r\nGET /version/100 HTTP/1.1\r\n\r\n" + request}, {400}},
        {"more empty lines than a client sends", {std::string(20, '\n') + request}, {400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameClient client(server.WebPort());
        for (const std::string& part : c.parts) {
            client.SendBytes(part);
            // Gives each part time to arrive on its own, so that the server can meet a CR before
            // its LF is there.
            std::this_thread::sleep_for(50ms);
        }
        const std::vector<HttpAnswer> answers = ReadAnswers(ReceiveAll(client, 1s));
        std::vector<int> statuses;
        for (const HttpAnswer& answer : answers) statuses.push_back(answer.status);
        EXPECT_EQ(statuses, c.statuses);
        if (c.statuses.back() != 400 || answers.empty()) continue;
        EXPECT_TRUE(answers.back().Closes()) << answers.back().head;
        EXPECT_TRUE(IsClosed(client, 0ms)) << "after its refusal";
    }
}

// A shared cache would keep the banners' addresses for every player.
TEST_F(WebRequests, BannersPointAtTheDownloadAddressWhateverTheHost) {
    const FrameClient client(server.WebPort());
    client.SendBytes(PlainGet("/common/banner", "evil.example"));
    const auto answer = ReceiveAnswer(client);
    ASSERT_TRUE(answer);
    const Json banners = Json::parse(SubUtil::DecryptFromBase64(answer->body))["ret"]["noticeBanner"];
    ASSERT_FALSE(banners.empty());
    const std::string download = server.SettingsOverride()["servers"]["Local"]["download"];
    for (const Json& banner : banners) {
        EXPECT_THAT(banner["url"], testing::StartsWith(download + "/Image/"));
        // Searches the whole address, as the request's host could also turn up behind the right
        // beginning.
        EXPECT_THAT(banner["url"], testing::Not(testing::HasSubstr("evil.example")));
    }
}

// The timeout and the requests that are left, from "Keep-Alive: timeout=5, max=99".
std::pair<int, int> KeepAliveOf(const HttpAnswer& answer) {
    const std::string header = answer.Header("Keep-Alive");
    const auto number = [&header](std::string_view name) {
        const std::size_t at = header.find(name);
        // `atoi` stops at the first character after the digits, so "timeout=5, max=99" gives 5 for
        // the first name. A missing name gives -1, which the test's checks refuse.
        return at == std::string::npos ? -1 : std::atoi(header.c_str() + at + name.size());
    };
    return {number("timeout="), number("max=")};
}

// Takes the header at its word on two connections: one sends just as many requests as promised,
// the other idles for less than the timeout and then until it is closed.
TEST_F(WebRequests, TheKeepAliveHeaderTellsWhatTheServerDoes) {
    constexpr int kIdleSeconds = 3;
    server.serverSettings["webIdleSeconds"] = kIdleSeconds;
    server.Restart();

    const FrameClient client(server.WebPort());
    client.SendBytes(kVersionRequest);
    auto answer = ReceiveAnswer(client);
    ASSERT_TRUE(answer);
    const auto [timeout, left] = KeepAliveOf(*answer);
    EXPECT_EQ(timeout, kIdleSeconds) << answer->head;
    // These two bound the loop below: a missing count would skip it unnoticed, and a huge one
    // would keep it sending.
    ASSERT_GT(left, 0) << answer->head;
    ASSERT_LT(left, 1000) << answer->head;
    // Each answer tells one request fewer, and the last that it closes.
    std::vector<int> told;
    std::vector<int> promised;
    // With 99 left, the first round must tell 98, the 98th must tell 1, and the 99th must close.
    // The request above makes it 100 in all.
    for (int sent = 1; sent <= left; ++sent) {
        client.SendBytes(kVersionRequest);
        answer = ReceiveAnswer(client);
        ASSERT_TRUE(answer) << "request " << sent + 1 << " of the " << left + 1 << " promised";
        if (sent < left) {
            told.push_back(KeepAliveOf(*answer).second);
            promised.push_back(left - sent);
        } else {
            EXPECT_TRUE(answer->Closes()) << "the last: " << answer->head;
        }
    }
    EXPECT_EQ(told, promised);
    EXPECT_TRUE(IsClosed(client, 1s)) << "after the last request that it promised";

    // The sleep below is a second shorter than the timeout, so a timeout of 1 would not idle at
    // all. The upper bound keeps the test short.
    ASSERT_GT(timeout, 1);
    ASSERT_LE(timeout, 10);
    const FrameClient idler(server.WebPort());
    idler.SendBytes(kVersionRequest);
    ASSERT_TRUE(ReceiveAnswer(idler));
    // With a timeout of 3 this idles for 2 seconds, and the next request has to start the count
    // anew. If it still ran from the first answer, the connection would close about a second after
    // the second one, while the last check asks for at least 2.5.
    std::this_thread::sleep_for(std::chrono::seconds(timeout) - 1s);
    idler.SendBytes(kVersionRequest);
    ASSERT_TRUE(ReceiveAnswer(idler)) << "it idled for less than the timeout";
    // Taken once the answer is here, perhaps a little after the server began to count, hence the
    // half second of allowance below.
    const auto answered = Clock::now();
    EXPECT_TRUE(IsClosed(idler, std::chrono::seconds(timeout) + 2s));
    EXPECT_GE(Clock::now() - answered, std::chrono::seconds(timeout) - 500ms) << "closed before its timeout";
}

}  // namespace
}  // namespace vorak::server
