/*
 * Tests how accounts come to be, log in, change their name and disappear, and how the API treats
 * repeated, outdated and malformed requests. A request is prepared once and then sent, so sending
 * the same one again repeats its transaction, while the client's `session` decides whose login it
 * speaks for. Most tests log in through the fixture's `player`, make the calls and compare the
 * answers with what is left in the account. The last two feed in bad input and expect orderly
 * errors.
 */
#include "ServerTest.h"
#include "foundation/SubUtil.h"

namespace vorak::server {
namespace {

using Sessions = ServerTest;

TEST_F(Sessions, BootCallsIgnoreAStaleSessionAndCarryNoGlobal) {
    player.session = "stale";
    for (const char* path : {"version/100", "productList/100", "common/banner"}) {
        const Json answer = player.Send(player.Prepare(path));
        EXPECT_TRUE(answer.contains("ret")) << path;
        EXPECT_FALSE(answer.contains("global")) << path;
    }
    EXPECT_EQ(player.Error("version/99"), ErrorCode::UpdateRequired);
    // The session that the boot calls ignored is refused as soon as a call needs an account.
    EXPECT_EQ(player.Error("play/user/sync"), ErrorCode::SessionExpired);
}

TEST_F(Sessions, ASecondLoginEndsTheFirst) {
    Become({});
    ApiClient other = Connect();
    other.LogIn();
    ExpectRefused(ErrorCode::LoggedInElsewhere, "play/user/sync");
    EXPECT_EQ(other.Call("play/user/sync")["user"]["user_srl"], srl);
}

TEST_F(Sessions, ANewAccountCanFollowTheTutorialAsOftenAsItStartsOver) {
    // The first round sees a new account, named after its channel id. The second logs in before
    // the tutorial is cleared, which takes back the stage and the hero but keeps the number and
    // the new name.
    for (const char* name : {"fresh-id", "Wick"}) {
        const Json login = player.LogIn("fresh-id");
        EXPECT_EQ(login["user"]["user_name"], name);
        EXPECT_EQ(login["user"]["user_srl"], 1);
        EXPECT_EQ(login["user"]["latestStageId_Normal"], 1);
        EXPECT_TRUE(Find(login["characters"], "characterId", kHero).is_null());
        EXPECT_EQ(std::ssize(login["decks"]), GlobalCsv::GetInt("MAX_DECK"));
        if (name != std::string("Wick")) player.Call("play/user/changeName", {{"name", "Wick"}});

        PlayStage(1);
        ASSERT_EQ(player.global["posts"].size(), 1u);
        EXPECT_EQ(player.global["posts"][0]["endTs"], 0);
        player.Call("play/posts/open", {{"srl", player.global["posts"][0]["srl"]}});
        player.Call("play/character/levelUp", {{"characterId", kHero}});
    }
    // From here on a login no longer starts over, so the cleared stage 1 still counts and stage 2
    // is next.
    player.Call("play/user/tutorial_clear");
    EXPECT_EQ(player.LogIn("fresh-id")["user"]["latestStageId_Normal"], 2);
}

TEST_F(Sessions, ARepeatedTransactionGetsItsAnswerAgainAndChangesNothing) {
    Become({.rubies = 100});
    const ApiRequest spend = player.Prepare("play/user/consumeToken", {{"gold", 0}, {"ruby", 30}});
    const Json first = player.Send(spend);
    now += 5;
    // Five seconds later the whole answer must still be the same, so it is the recorded one. The
    // 30 rubies are paid once: 70 remain, not 40.
    EXPECT_EQ(player.Send(spend), first);
    player.Call("play/user/sync");
    EXPECT_EQ(Have("ruby"), 70);
}

TEST_F(Sessions, ALoginRetriedUnderItsTransactionEndsLoggedInWithTheSameAnswer) {
    Become({});
    const ApiRequest login = player.Prepare("auth/login", {{"channel_type", 0}, {"channel_id", "guest"}});
    // The session is taken out before comparing because every retry issues a new one; all the rest
    // has to be equal.
    const auto withoutSession = [](Json answer) {
        answer["ret"].erase("session");
        return answer;
    };
    // The first attempt and the three retries that come before the question, each of whose answers may be lost.
    const Json first = player.Send(login);
    std::vector<std::string> lost{first["ret"]["session"]};
    for (int retry = 1; retry <= 3; ++retry) {
        now += 10;
        const Json again = player.Send(login);
        EXPECT_EQ(withoutSession(again), withoutSession(first));
        player.session = again["ret"]["session"];
        lost.push_back(player.session);
    }
    // Four sessions were issued. The last is the one in use and leaves the list, so the three
    // before it must be the ones that have ended.
    lost.pop_back();
    EXPECT_EQ(player.Error("play/user/sync"), ErrorCode{});
    for (const std::string& earlier : lost) {
        ApiClient stale = Connect();
        stale.session = earlier;
        EXPECT_EQ(stale.Error("play/user/sync"), ErrorCode::LoggedInElsewhere);
    }
}

TEST_F(Sessions, ADeletedAccountIsGoneFromLoginsAndBoards) {
    Become({.level = 9});
    PlayStage(1);
    const ApiRequest drop = player.Prepare("play/user/drop");
    EXPECT_TRUE(player.Send(drop).contains("ret"));
    // The repeat is answered like the first although the account is gone by then; a new request
    // with the same session is refused.
    EXPECT_TRUE(player.Send(drop).contains("ret"));
    EXPECT_EQ(player.Error("play/user/sync"), ErrorCode::SessionExpired);

    EXPECT_NE(player.LogIn()["user"]["user_srl"], srl);
    EXPECT_EQ(player.user["level"], 1);
    EXPECT_TRUE(player.Call("play/game/rank", {{"difficulty", 0}})["board"].empty());
}

TEST_F(Sessions, OnlyTheFirstNameIsFreeAndEveryNameIsChecked) {
    SetGlobals({{"CHANGE_NAME_COST", "60"}, {"NAME_LENGTH_MIN", "2"}, {"NAME_LENGTH_MAX", "4"}});
    ProhibitedWordCsv::SetRows({{1, "bad"}});
    Become({.name = "", .rubies = 100});
    // Lengths of 1 and 5 lie outside the limits of 2 to 4, and "abad" contains the prohibited
    // word.
    for (const char* name : {"x", "Abcde", "a_b", "<b>", "abad", "GMan", "  "}) {
        ExpectRefused(ErrorCode::NameNotAllowed, "play/user/changeName", {{"name", name}});
    }
    // Four characters but twelve bytes in UTF-8, so the limit of 4 has to count characters. This
    // first name costs nothing; the next takes 60 of the 100 rubies, and the 40 left do not pay
    // for a third.
    player.Call("play/user/changeName", {{"name", "등불지기"}});
    EXPECT_EQ(Have("ruby"), 100);
    player.Call("play/user/changeName", {{"name", "Wick"}});
    EXPECT_EQ(Have("ruby"), 40);
    ExpectRefused(ErrorCode::LackOfRuby, "play/user/changeName", {{"name", "Tall"}});
}

TEST_F(Sessions, MalformedBodiesAndNumbersAreBadRequests) {
    Become({.rubies = 100});
    // 2147483648 is one more than a 32-bit int holds, and 18446744073709551615 would turn into -1
    // if it were narrowed to one.
    for (const char* ruby : {"-1", "2147483648", "18446744073709551615", "1.5", "\"1\"", "null", "[1]", "true"}) {
        ExpectRefused(ErrorCode::BadRequest, "play/user/consumeToken", {{"gold", 0}, {"ruby", Json::parse(ruby)}});
    }
    // The first three are not properly encrypted. The others decrypt well but hold broken JSON,
    // something other than an object, an object without the expected content, or very deep
    // nesting.
    for (const std::string& body : {std::string(), std::string("%%%"), std::string("AAAA"),
                                    SubUtil::EncryptToBase64("{"), SubUtil::EncryptToBase64("[]"),
                                    SubUtil::EncryptToBase64("{}"), SubUtil::EncryptToBase64(std::string(5000, '['))}) {
        ApiRequest request = player.Prepare("play/user/consumeToken");
        request.body = body;
        EXPECT_EQ(player.Send(request)["err"]["type"], ErrorCode::BadRequest) << body;
    }
    // The flag is shared by everything that uses SubUtil, so a body that failed to decode must not
    // leave it set.
    EXPECT_FALSE(SubUtil::m_isError);
}

TEST_F(Sessions, NoEndpointFaultsOnParametersThatNameNothing) {
    Become({.level = 9, .stagesCleared = 9, .rubies = 9000, .trophies = 100});
    for (int number : {0, 1, 3, 999, 100003, 200001, 2'000'000'000}) {
        Json params{{"isClear", true},
                    {"isAds", false},
                    {"previous", number % 2 == 0},
                    {"slotNum", "9"},
                    {"reward", Json::array({number})},
                    {"missions", {{{"id", number}, {"count", number}}}}};
        // One set of parameters serves all endpoints, with the same number under each key, so
        // whichever id an endpoint looks up is put to the test.
        for (const char* key :
             {"id", "srl", "characterId", "deckIdx", "slotIdx", "pfstate", "regionCsvId", "stage", "difficulty",
              "point", "duration", "regionType", "floor", "score", "tableId", "resType", "rewardType"}) {
            params[key] = number;
        }
        for (auto topic :
             {CharacterEndpoints, StageEndpoints, ArenaEndpoints, PvPEndpoints, ShopEndpoints, ClaimEndpoints}) {
            // The paths come from the endpoint tables themselves, so an endpoint added to one of
            // these topics is covered at once. Success and refusal are both accepted here; a
            // server fault is not.
            for (const auto& [path, endpoint] : topic()) {
                EXPECT_NE(player.Error(path, params), ErrorCode::ServerFault) << path << " with " << number;
            }
        }
    }
    EXPECT_FALSE(SubUtil::m_isError);
}

}  // namespace
}  // namespace vorak::server
