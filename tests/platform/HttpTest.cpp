/*
 * Runs real transfers against a loopback server and reads their outcome through a callback. A test
 * registers paths on the server, starts a transfer with the `keep` callback, and pumps the main
 * thread until `answer` is filled. The callback must run from the pump and not from within Send or
 * Download.
 */
#include "platform/Http.h"

#include "platform/Files.h"
#include "platform/MainThread.h"
#include "support/platform/LoopbackServer.h"
#include "support/platform/TempDataFolder.h"

namespace vorak {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    // Taking the Connection by value keeps it alive while the pump runs. The exchange empties
    // `answer` again, so that the next call can tell a new response from an old one.
    HttpResponse Await(Connection) {
        EXPECT_FALSE(answer) << "the callback ran before the pump";
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        return std::exchange(answer, std::nullopt).value();
    }

    LoopbackServer server;
    TempFolder folder;
    std::optional<HttpResponse> answer;
    Http::Completion keep = [this](const HttpResponse& response) { answer = response; };
};

TEST_F(HttpTest, PostsFormsAndHeadersPastAnyProxy) {
    // A request that followed this proxy would go to port 1 instead of the server. The two
    // exemption variables are cleared because they could exclude the loopback address and hide
    // that.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    server.Serve("/api", {.body = "hello"});

    // The value holds characters with a meaning of their own in a form (+, =, &) and a non-ASCII
    // one, so it arrives whole only if it is escaped. The second request has no fields and goes
    // out as GET.
    const HttpRequest post{server.Url("/api"), {{"Authorization", "abc"}}, {{"p", "a+b/c=&한"}, {"q", "2"}}};
    EXPECT_EQ(Await(Http::Send(post, keep)).body, "hello");
    EXPECT_TRUE(Await(Http::Send({server.Url("/api")}, keep)).Ok());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("Authorization"), "abc");
    EXPECT_EQ(requests[0].fields, (std::map<std::string, std::string>{{"p", "a+b/c=&한"}, {"q", "2"}}));
    EXPECT_EQ(requests[1].method, "GET");
}

TEST_F(HttpTest, EveryFailureEndsInTheCallback) {
    server.Serve("/broken", {.body = "sorry", .status = 500});
    server.Serve("/fine", {});
    // Status 0 stands for a transfer that got no HTTP answer, while the 500 is passed on as
    // received. The line break in the last header value would begin a second header, so that
    // request fails although its path is served.
    const struct {
        HttpRequest request;
        int status;
    } cases[] = {
        {{server.Url("/broken")}, 500},
        {{"http://127.0.0.1:1/"}, 0},
        {{""}, 0},
        {{"file:///etc/hostname"}, 0},
        {{server.Url("/fine"), {{"Authorization", "a\r\nRetry: b"}}}, 0},
    };
    for (const auto& c : cases) {
        const HttpResponse response = Await(Http::Send(c.request, keep));
        EXPECT_FALSE(response.Ok()) << c.request.url;
        EXPECT_EQ(response.status, c.status) << c.request.url;
    }
}

TEST_F(HttpTest, ADownloadReportsProgressAndAppearsOnlyWhenComplete) {
    const std::string contents(3'000'000, 'x');
    server.Serve("/whole", {.body = contents});
    server.Serve("/stalling", {.body = contents, .stalls = true});

    // Three ways to fail: a path that is not served, a target folder that does not exist, and a
    // transfer that stops halfway. The empty folder afterwards shows that no partial file stays
    // and that "no" was not created.
    EXPECT_FALSE(Await(Http::Download({server.Url("/missing")}, folder / "file", keep)).Ok());
    EXPECT_FALSE(Await(Http::Download({server.Url("/whole")}, folder / "no/folder", keep)).Ok());
    const HttpRequest stalling{.url = server.Url("/stalling"), .stallTimeout = 50ms};
    EXPECT_EQ(Await(Http::Download(stalling, folder / "file", keep)).error, "The transfer stalled");
    EXPECT_TRUE(is_empty(folder.Path()));

    std::vector<int> progress;
    const auto note = [&](int percent) { progress.push_back(percent); };
    EXPECT_TRUE(Await(Http::Download({server.Url("/whole")}, folder / "file", keep, note)).Ok());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing three million characters.
    EXPECT_TRUE(Files::Read(folder / "file") == contents);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress, testing::Contains(100));
}

TEST_F(HttpTest, HoldsTheClockUntilItEndsOrIsDropped) {
    server.Serve("/", {});
    // Disconnecting releases the clock at once, without a pump, and the callback must not run
    // after it.
    Connection dropped = Http::Send({server.Url("/")}, [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_TRUE(MainThread::IsAwaiting());
    dropped.Disconnect();
    EXPECT_FALSE(MainThread::IsAwaiting());

    // A retry starts from the callback, and so drops the transfer that is calling it.
    Connection transfer;
    transfer =
        Http::Send({server.Url("/")}, [&](const HttpResponse&) { transfer = Http::Send({server.Url("/")}, keep); });
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(MainThread::IsAwaiting());
}

}  // namespace
}  // namespace vorak
