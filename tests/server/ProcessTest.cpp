/*
 * Runs the tests against a real server process, reached over its web port by an API client for
 * game calls and a plain HTTP client for files and raw requests. Each fixture test gets a server
 * of its own, which it may kill and start again on the same data folder. What survived a kill is
 * judged from the answers that come afterwards, so the database on disk is tested together with
 * the web side. The last test needs no fixture: it asks for a port that a running server already
 * holds.
 */
#include <httplib.h>

#include <csignal>
#include <future>
#include <random>

#include "ServerTest.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "server/web/WebServer.h"

namespace vorak::server {
namespace {

class Process : public testing::Test {
protected:
    // The server reads no more of a body past its limit than a request may hold, and then closes: the client's next
    // write fails, which must not end the test.
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }

    // Declared before the clients because their initialisers ask it for its port; it is also
    // destroyed after them.
    ServerProcess server;
    ApiClient player{ApiClient::OverHttp(server.WebPort())};
    httplib::Client http{"127.0.0.1", server.WebPort()};
};

TEST_F(Process, ServesTheArchiveAndThePicturesAndNothingElse) {
    const int version = player.Call("version/100")["csvVer"];
    const auto archive = http.Get(fmt::format("/dev/csv_{}.zip", version));
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->body == Files::Read(Paths::Baked() / "tables" / "csv.zip"));

    std::vector<std::string> pictures{"/Image/percent_ko.png", "/Image/percent_ENG.png"};
    const Json banners = player.Call("common/banner", Json::object())["noticeBanner"];
    for (const Json& banner : banners) {
        const std::string url = banner["url"];
        // The path is cut out by the length of the server's address, so the address has to be
        // checked first.
        ASSERT_THAT(url, testing::StartsWith(server.WebAddress()));
        pictures.push_back(url.substr(server.WebAddress().size()));
    }
    for (const std::string& path : pictures) EXPECT_TRUE(http.Get(path)->body.starts_with("\x89PNG")) << path;
    for (const char* path :
         {"/Image/../../tables/version", "/Image/none.png", "/dev/csv_0.zip", "/play/unknown", "/"}) {
        EXPECT_EQ(http.Get(path)->status, 404) << path;
    }
}

TEST_F(Process, OutlivesOversizedAndUnboundedBodies) {
    player.LogIn();
    // A missing answer counts as a refusal too, since the server may close the connection while
    // the client is still writing.
    const auto refused = [](const httplib::Result& result) { return !result || result->status >= 400; };
    const char* form = "application/x-www-form-urlencoded";
    EXPECT_TRUE(refused(http.Post("/auth/login", "p=" + std::string(1'000'000, 'A'), form)));
    EXPECT_TRUE(refused(http.Post("/auth/login", {{"Content-Encoding", "gzip"}}, "p=AAAA", form)));
    EXPECT_TRUE(refused(http.Get("/" + std::string(100'000, 'a'))));
    EXPECT_EQ(player.Error("play/user/sync"), ErrorCode{});
}

TEST_F(Process, ALoginAndAnOpenRunSurviveACrash) {
    player.LogIn();
    player.Call("play/game/start", {{"regionCsvId", 1}, {"difficulty", 0}});
    // The run is open at this point, and the process that answers next can know of it and of the
    // session only from the disk.
    server.Kill();
    server.AdvanceClock(3600);
    player.Call("play/game/end", Json::parse(R"({"regionCsvId": 1, "isClear": true, "point": 0, "reward": [],
        "missions": [], "difficulty": 0, "deckIdx": 0, "duration": 1000})"));
    EXPECT_EQ(player.user["latestStageId_Normal"], 2);
    EXPECT_GE(player.LogIn()["timestamp"], ServerProcess::kStartTime + 3600);
}

TEST_F(Process, KilledAtRandomMomentsItLosesNothingAndGrantsNothingTwice) {
    constexpr int kRounds = 150;
    constexpr int kRubies = 1000;
    {
        // Closed again, so that the server has to recover the database by itself.
        AccountSeed seed(server.DataFolder());
        seed.Edit(seed.Add({.rubies = kRubies}), [](Account& account) {
            for (int srl = 1; srl <= kRounds; ++srl) {
                account.mailbox.push_back({.srl = srl, .rewardId = Goods::Gold, .rewardCount = 7});
            }
        });
    }
    player.LogIn();

    std::atomic<int> answered = 0;
    std::atomic<bool> abandoned = false;
    // Prepares the request once and resends it unchanged until an answer arrives, so a repeat
    // carries the same transaction and is not booked twice. It also returns, without an answer,
    // once the test is abandoned.
    const auto insist = [&](const std::string& path, const Json& params) {
        const ApiRequest request = player.Prepare(path, params);
        while (player.Send(request).is_null() && !abandoned) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++answered;
    };
    auto playing = std::async(std::launch::async, [&] {
        for (int round = 1; round <= kRounds && !abandoned; ++round) {
            insist("play/user/consumeToken", {{"gold", 0}, {"ruby", 3}});
            // Checked after every answer: round 1 must leave 997 rubies, and a payment booked
            // twice would leave 994.
            EXPECT_EQ(player.goods["ruby"], kRubies - 3 * round);
            insist("play/posts/open", {{"srl", round}});
            EXPECT_EQ(player.goods["gold"], 7 * round);
        }
    });

    std::mt19937 random(std::random_device{}());
    // Serves as the pause as well: it waits up to the given time, but returns at once when the
    // playing ends.
    const auto isOver = [&](int microseconds) {
        return playing.wait_for(std::chrono::microseconds(microseconds)) == std::future_status::ready;
    };
    for (int killAt = 10; !isOver(100) && !abandoned;) {
        // Ten more answers are required between kills, so the 300 requests always advance; the
        // random wait of up to 10 ms then lets the kill fall anywhere within a request.
        if (answered < killAt || isOver(std::uniform_int_distribution(0, 10'000)(random))) continue;
        server.Kill();
        killAt = answered + 10;
        // If the server does not come back, this flag ends the resending, without which get()
        // below would wait forever.
        abandoned = !Log::Guard("restart", [this] { server.Start(); });
    }
    playing.get();
    player.Call("play/user/sync");
    EXPECT_EQ(player.goods["ruby"], kRubies - 3 * kRounds);
    EXPECT_EQ(player.goods["gold"], 7 * kRounds);
}

TEST(Listening, APortInUseIsOneClearLine) {
    const ServerProcess first;
    EXPECT_THAT([&] { WebServer::Listen("127.0.0.1", first.WebPort()); },
                testing::ThrowsMessage<std::runtime_error>(
                    fmt::format("cannot listen on 127.0.0.1:{}: the port is in use", first.WebPort())));
}

}  // namespace
}  // namespace vorak::server
