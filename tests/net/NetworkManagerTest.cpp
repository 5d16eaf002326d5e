/*
 * Drives NetworkManager from the outside: a test sets the server's next answer, sends a "ping"
 * request, lets the engine run until the answer is handled, and then checks the log, the open
 * popups and the requests that the server recorded. The helper's callback logs the error code and
 * the result, so an empty log shows that no answer reached the caller. Taking the log empties it.
 * The manager carries one request at a time, and one that has timed out keeps its place while the
 * popup waits.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/Time.h"
#include "foundation/SubUtil.h"
#include "net/NetworkManager.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "player/PlayerManager.h"
#include "support/net/WebClientTest.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupCheck.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebClient : public ScriptedServerTest {
protected:
    // Returns false while another request is in flight. The note holds the fixture's pointer, so
    // the fixture has to outlive the request.
    bool Send(std::optional<Json> parameters = std::nullopt, RequestOption option = RequestOption::None) {
        const auto note = [this](const RequestData& request, const Json& result) {
            log.Note(fmt::format("{} {}", request.errorCode, result.dump()));
        };
        return NetworkManager::Instance().StartWebRequest("ping", std::move(parameters), note, option);
    }
};

// Only the daily end differs from 0, the value seen before a success, so reading 77 proves that
// the block was applied.
const Json kGlobal{{"timeInfo", {{"dailyEndTs", 77}, {"seasonEndTs", 0}, {"weekEndTs", 0}}}};

TEST_F(WebClient, CarriesOneRequestAtATimeBehindTheSpinner) {
    Return({{"a", 1}});
    EXPECT_TRUE(Send());
    // Refused rather than queued: the server ends up with three requests, none of them with these
    // parameters.
    EXPECT_FALSE(Send(Json{{"dropped", true}}));
    EXPECT_THAT(ui.OpenPopups(), ElementsAre("PopupLoading"));
    AwaitAnswer();
    EXPECT_THAT(log.Take(), ElementsAre(R"(0 {"a":1})"));
    EXPECT_THAT(ui.OpenPopups(), IsEmpty());

    NetworkManager::Instance().sessionId = "key";
    // The slot is free again before the callback runs, or the Send inside it would be refused like
    // the second one above.
    NetworkManager::Instance().StartWebRequest(
        "ping", std::nullopt, [this](const auto&, const auto&) { Send(Json{{"z", "é&="}, {"list", {1, 2}}}); },
        RequestOption::IgnoreLoading);
    EXPECT_THAT(ui.OpenPopups(), IsEmpty());
    AwaitAnswer();
    EXPECT_EQ(LastRequest(), R"(/ping {"z":"é&=","list":[1,2]})") << "a callback may send the next request";

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_FALSE(requests[0].headers.contains("Authorization") || requests[0].headers.contains("Retry"));
    EXPECT_EQ(requests[2].headers.at("Authorization"), "key");
    EXPECT_EQ(SubUtil::DecryptFromBase64(requests[0].headers.at("Transaction")).size(), 12u);
    EXPECT_NE(requests[1].headers.at("Transaction"), requests[2].headers.at("Transaction"));
}

TEST_F(WebClient, TheSharedStateIsReadOnlyFromASuccess) {
    // The failed answer carries the same global block, yet the daily end must stay 0. Its type,
    // the text "6001", is logged as the code with the whole err object. The later success logs {}
    // because the global block is not part of the result.
    Answer({{"err", {{"type", "6001"}}}, {"global", kGlobal}});
    Send();
    AwaitAnswer();
    EXPECT_EQ(PlayerManager::timeInfo.dailyEndTs, 0);

    Answer({{"global", kGlobal}});
    Send();
    AwaitAnswer();
    EXPECT_EQ(PlayerManager::timeInfo.dailyEndTs, 77);
    EXPECT_THAT(log.Take(), ElementsAre(R"(6001 {"type":"6001"})", "0 {}"));
}

TEST_F(WebClient, AnAnswerThatBreaksOffIsAskedForAgain) {
    server.Serve("", {.body = "half of this arrives", .breaksOff = true});
    Send();
    ui.WaitFor("PopupCheck");
    Return({{"a", 1}});
    ui.Tap("PopupCheck/Close");
    AwaitAnswer();
    EXPECT_THAT(log.Take(), ElementsAre(R"(0 {"a":1})"));
}

TEST_F(WebClient, TimesOutAfterTenSecondsOfGameTimeAndRetriesTheSameTransaction) {
    Http::holdsClock = false;
    server.Serve("", {.body = "never finished", .stalls = true});
    Send(Json{{"id", 5}});
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 1; }));
    // 9.5 s of game time pass here, the 5 s at scale 0 add nothing, and the last 0.6 s make 10.1
    // s, just past the limit of 10.
    ui.Run(9.5f);
    Time::scale = 0;
    ui.Run(5);
    EXPECT_THAT(ui.OpenPopups(), ElementsAre("PopupLoading"));
    Time::scale = 1;
    ui.Run(0.6f);
    EXPECT_EQ(Message(), LanguageCsv::GetString("NETWORK_SERVER_DELAY"));
    EXPECT_FALSE(Send()) << "the request keeps its place behind the popup";

    Http::holdsClock = true;
    Return({{"a", 1}});
    ui.Tap("PopupCheck/Close");
    AwaitAnswer();
    EXPECT_THAT(log.Take(), ElementsAre(R"(0 {"a":1})"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].fields, requests[0].fields);
    EXPECT_EQ(requests[1].headers.at("Transaction"), requests[0].headers.at("Transaction"));
    EXPECT_EQ(SubUtil::DecryptFromBase64(requests[1].headers.at("Retry")), Settings::GetString("network.retryMarker"));
}

TEST_F(WebClient, TheFourthFailureAndThenEveryThirdOffersToQuit) {
    Device::overrides.networkReachable = false;
    Send();
    EXPECT_EQ(Message(), LanguageCsv::GetString("NETWORK_NOT_CONNECT_RETRY"));
    // Send has caused failure 1, and each tap closes the popup of one failure and causes the next.
    // Failure 4 asks Yes or No, where Yes tries again. Failures 5 and 6 show the plain popup, and
    // failure 7 asks again, where No quits.
    for (int failure = 1; failure < 7; ++failure) ui.Tap(failure == 4 ? "PopupYesNo/Yes" : "PopupCheck/Close");
    ui.Tap("PopupYesNo/No");
    EXPECT_THAT(log.Take(), ElementsAre("quit"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebClient, AnUnreachableServerIsOfferedAgain) {
    NetworkManager::Instance().serverDomain = "http://127.0.0.1:1/";
    Send();
    ui.WaitFor("PopupCheck");
    EXPECT_EQ(Message(), LanguageCsv::GetString("NETWORK_SERVER_DELAY"));

    // The waiting request takes the new domain, so the address is put together again for each try.
    NetworkManager::Instance().serverDomain = server.Url("/");
    ui.Tap("PopupCheck/Close");
    AwaitAnswer();
    EXPECT_THAT(log.Take(), ElementsAre("0 {}"));
}

struct CentralCase {
    int code;
    bool quits;
};

class CentralErrors : public WebClient, public testing::WithParamInterface<CentralCase> {};

TEST_P(CentralErrors, EndInTheirOwnPopupAndNeverReachTheEndpoint) {
    const auto [code, quits] = GetParam();
    setenv("TZ", "UTC", 1);
    tzset();
    // The message holds two Unix times split by a semicolon. 3600 becomes 01:00 and 9000 becomes
    // 02:30, but only in UTC, which is why the time zone is set first.
    Answer({{"err", {{"type", code}, {"msg", "3600;9000"}}}});
    Send();
    AwaitAnswer();
    EXPECT_EQ(Message(), LanguageCsv::GetString(fmt::format("SERVER_ERROR_{}", code), "01:00 ~ 02:30"));
    EXPECT_THAT(log.Take(), IsEmpty());

    // What follows the error waits for the popup to close, so the log is still empty up to here.
    PopupCheck::Instance().Hide();
    std::vector<std::string> expected;
    if (quits) expected.push_back("quit");
    if (code == 107) expected.push_back("open " + Settings::GetString("links.storeGoogle"));
    EXPECT_EQ(log.Take(), expected);
    EXPECT_EQ(SceneLoadManager::currentScene, quits ? SceneType::Lobby : SceneType::Loading);
}

INSTANTIATE_TEST_SUITE_P(Codes, CentralErrors,
                         testing::ValuesIn<CentralCase>(
                             {{105, true}, {106, false}, {107, true}, {108, false}, {1000, true}, {1001, false}}));

TEST_F(WebClient, AnAnswerThatCannotBeReadIsFatalAndKeepsTheRequestInFlight) {
    const auto encrypted = SubUtil::EncryptToBase64;
    const struct {
        LoopbackServer::Reply reply;
        const char* report;
    } cases[] = {
        {{.body = "oops", .status = 500}, "HTTP WebServer Error : 500"},
        {{"<html>"}, "Base64String WebServer Error :"},
        {{"AAAA"}, "Base64String WebServer Error :"},
        {{""}, ""},
        {{encrypted("[1]")}, "Json Parsing NULL !"},
        {{encrypted("{")}, "Json Parsing NULL !"},
        {{encrypted(R"({"err":{"type":"x"}})")}, "Request Result Error Parse : "},
        {{encrypted(R"({"err":7})")}, "Request Result Error Parse : "},
    };
    for (const auto& c : cases) {
        server.Serve("", c.reply);
        ASSERT_TRUE(Send());
        ui.Step(3);
        EXPECT_THAT(ui.fatalReports.Take(), ElementsAre(testing::StartsWith(c.report))) << c.reply.body;
        EXPECT_TRUE(NetworkManager::Instance().IsBusy());
        // The manager stays busy after a fatal answer and would refuse the next Send. Destroying
        // its node makes the next case start with an idle one.
        NetworkManager::Instance().GetNode()->Destroy();
        ui.Step();
    }
    EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace vorak
