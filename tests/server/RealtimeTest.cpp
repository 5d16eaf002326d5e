/*
 * Plays both sides of a survival match over sockets: a client asks the matching server for an
 * opponent, gets a token, and takes that token to the relay, where two players join, declare
 * themselves ready, exchange moves and receive the result. Conversation holds these steps as
 * scripts that build on each other, and leaves the ports and the accounts to its two fixtures.
 * Realtime runs the server inside the test, where time can be skipped and the store held up;
 * RealtimeProcess repeats the most delicate case against the real process. Tickets, wins and
 * losses are then read from the store, to show what a match has cost.
 */
#include <poll.h>

#include <thread>

#include "ServerTest.h"
#include "server/realtime/RealtimeServer.h"
#include "support/server/FrameClient.h"
#include "support/server/StalledStore.h"

namespace vorak::server {
namespace {

using enum PacketHeader;
using namespace std::chrono_literals;

// The game's side of the conversation with the matching server and the relay, as scripts. Ann and Bob have entered
// survival, and Ann asks first, so she is the host.
class Conversation {
protected:
    static constexpr int kTickets = 5;
    static constexpr int kTrophies = 100;

    struct Pair {
        FrameClient host;
        FrameClient guest;
    };

    virtual ~Conversation() = default;
    virtual int MatchPort() const = 0;
    virtual int RelayPort() const = 0;

    // The second field of the terms is 1 for a game against the computer, and the last is 1 for
    // the mode entered through bfPvp. The answer is left unread, because callers expect different
    // ones.
    FrameClient Ask(int who, std::string_view terms = "1;0;1;9;0") const {
        FrameClient client(MatchPort());
        client.Send({MATCHING_SERVER_CONNECT_SUCCESS, fmt::format("{};{}", who, terms)});
        return client;
    }

    // The message reads "token;address:port", so everything before the first semicolon is the
    // token. Reading it consumes the message, so this works once per request.
    std::string TokenFor(FrameClient& client) const {
        const std::string info = client.Expect(RELAY_SERVER_INFO);
        EXPECT_THAT(info, testing::EndsWith(fmt::format(";127.0.0.1:{}", RelayPort())));
        return info.substr(0, info.find(';'));
    }

    std::string MatchAnnAndBob() const {
        FrameClient first = Ask(ann);
        // Bob may ask only after Ann is known to be waiting; otherwise the server could read his
        // request first and make him the host.
        first.Expect(CREATE_ROOM_WAIT);
        FrameClient second = Ask(bob);
        std::string token = TokenFor(first);
        EXPECT_EQ(TokenFor(second), token);
        return token;
    }

    // Returns without reading the answer to ROOM_JOIN, so that a caller can expect either a seat
    // or a closed connection.
    FrameClient Join(int who, const std::string& token, int tableVersion = 1) const {
        FrameClient client(RelayPort());
        client.Send({RELAY_SERVER_CONNECT_SUCCESS, fmt::format("{};{}", who, tableVersion)});
        client.Expect(RELAY_SERVER_CONNECT_SUCCESS);
        client.Send({ROOM_JOIN, token});
        return client;
    }

    Pair Gather(const std::string& token) const {
        // A braced list is evaluated from left to right, so Ann joins first. Both must be in
        // before either is expected to hear ROOM_JOIN_END, which names the host to both of them.
        Pair pair{Join(ann, token), Join(bob, token)};
        for (FrameClient* client : {&pair.host, &pair.guest})
            EXPECT_EQ(client->Expect(ROOM_JOIN_END), std::to_string(ann));
        return pair;
    }

    static void Begin(Pair& pair) {
        // Both declare themselves ready before either is read, since GAME_START waits for the two
        // of them.
        for (FrameClient* client : {&pair.host, &pair.guest}) client->Send({GAME_READY});
        for (FrameClient* client : {&pair.host, &pair.guest}) client->Expect(GAME_START);
    }

    int ann = 0;
    int bob = 0;
};

// Holds the world's transactions.
StalledStore Stall(World& world) {
    // The transaction stays open for as long as `inside` runs, and whatever else needs the store
    // waits behind it. The world is held by reference and must outlive the result.
    return StalledStore([&world](const std::function<void()>& inside) { world.Transact([&](Store&) { inside(); }); });
}

class Realtime : public ServerTest, public Conversation {
protected:
    Realtime() {
        ann = Enter("ann");
        bob = Enter("bob");
    }

    void Serve(const std::function<void(RealtimeOptions&)>& edit) {
        // With limits of an hour nothing runs out by itself; a test either shortens one or skips
        // the time.
        RealtimeOptions options{.address = "127.0.0.1", .matchWait = 1h, .roomWait = 1h, .silence = 1h};
        edit(options);
        // Replaces a server that is already running, which cuts its connections and may change its
        // ports, so a test calls this before it connects anyone.
        server.emplace(world, options);
    }
    void SetUp() override {
        Serve([](RealtimeOptions&) {});
    }
    int MatchPort() const override { return server->MatchPort(); }
    int RelayPort() const override { return server->RelayPort(); }

    // Makes the account the current `player`, then enters it in the mode of the path. A null path
    // leaves it without an entry, which the matching server refuses.
    int Enter(const std::string& name, const char* path = "play/pvp/start") {
        Become({.channelId = name, .name = name, .stagesCleared = 10, .tickets = kTickets, .trophies = kTrophies});
        if (path) player.Call(path);
        return srl;
    }

    // Can be called repeatedly in one test: a battle uses up the entry and a ticket of each
    // player, so both are renewed here. Wins and losses keep adding up.
    Pair StartBattle() {
        for (const char* name : {"ann", "bob"}) {
            player.LogIn(name);
            seed.Edit(name[0] == 'a' ? ann : bob, [](Account& account) { account.goods[Goods::Ticket] = kTickets; });
            player.Call("play/pvp/start");
        }
        Pair pair = Gather(MatchAnnAndBob());
        Begin(pair);
        return pair;
    }

    // Consumes the client's GAME_END, so it can be asked once per client and battle.
    static bool HasWon(FrameClient& client) { return Json::parse(client.Expect(GAME_END)).at("rewards").at("isWin"); }
    int TicketsOf(int who) { return seed.Read(who).goods.at(Goods::Ticket); }

    std::optional<RealtimeServer> server;
};

TEST_F(Realtime, RelaysAWholeMatchAndBooksItOnce) {
    Pair pair = Gather(MatchAnnAndBob());
    auto& [host, guest] = pair;
    host.Send({SYNC_GAME_INFO, "ann's squad"});
    EXPECT_EQ(guest.Expect(SYNC_GAME_INFO), "ann's squad");
    // Gathering in the room is still free. The ticket is taken with the start, which brings 5 down
    // to 4.
    EXPECT_EQ(TicketsOf(ann), kTickets);
    Begin(pair);
    EXPECT_EQ(TicketsOf(ann), kTickets - 1);
    EXPECT_EQ(TicketsOf(bob), kTickets - 1);

    // The move overtakes the answer to TURN_END, which needs both.
    host.Send({TURN_END});
    // Ending the turn twice does not stand in for the guest: if it did, TURN_END would go out
    // before the card.
    host.Send({TURN_END});
    host.Send({SYNC_USE_SKILL, "a card"});
    EXPECT_EQ(guest.Expect(SYNC_USE_SKILL), "a card");
    guest.Send({TURN_END});
    host.Expect(TURN_END);
    guest.Expect(TURN_END);

    host.Send({GAME_END, "false"});
    // The first verdict stands, so the host has lost although it now claims the opposite.
    host.Send({GAME_END, "true"});
    EXPECT_FALSE(HasWon(host));
    host.Close();
    EXPECT_TRUE(HasWon(guest));
    // After the result neither giving up nor stray bytes may change the booking or draw an answer:
    // Bob keeps one win and no loss.
    guest.Send({FORCE_QUIT});
    guest.SendBytes(std::string(2, '\0'));
    EXPECT_EQ(guest.Receive(), std::nullopt) << "nothing follows the result";
    EXPECT_EQ(seed.Read(bob).survival.wins, 1);
    EXPECT_EQ(seed.Read(bob).survival.losses, 0);
    EXPECT_LT(seed.Read(ann).survival.trophies, kTrophies);
}

TEST_F(Realtime, PairsOnlyDifferentPlayersOnEqualTerms) {
    FrameClient waiting = Ask(ann);
    waiting.Expect(CREATE_ROOM_WAIT);
    const int cat = Enter("cat", "play/bfPvp/start");
    // Each differs from Ann's waiting request in one respect: the same player, then the first,
    // third or fourth field, and finally the mode.
    const std::pair<int, const char*> misfits[] = {
        {ann, "1;0;1;9;0"}, {bob, "2;0;1;9;0"}, {bob, "1;0;2;9;0"}, {bob, "1;0;1;8;0"}, {cat, "1;0;1;9;1"}};
    // The client is a temporary and closes at the end of each round, so no misfit is left waiting
    // for Bob's fitting request below.
    for (const auto& [who, terms] : misfits) EXPECT_EQ(Ask(who, terms).Receive(), Packet{CREATE_ROOM_WAIT}) << terms;

    FrameClient fitting = Ask(bob);
    EXPECT_EQ(TokenFor(fitting), TokenFor(waiting));
}

TEST_F(Realtime, WithNobodyFoundTheEntryStillServesForTheComputer) {
    Serve([](RealtimeOptions& options) { options.matchWait = 10ms; });
    FrameClient lonely = Ask(ann);
    lonely.Expect(CREATE_ROOM_WAIT);
    lonely.Expect(CREATE_ROOM_FAIL);

    // Finding nobody has not used up the entry, so the same one now gets a token for a game
    // against the computer, without another call to play/pvp/start.
    FrameClient again = Ask(ann, "1;1;1;9;0");
    FrameClient alone = Join(ann, TokenFor(again));
    EXPECT_EQ(alone.Expect(ROOM_JOIN_END), std::to_string(ann));
    alone.Send({GAME_READY, "{};{}"});
    alone.Expect(GAME_START);
    alone.Send({GAME_END, "true"});
    EXPECT_TRUE(HasWon(alone));
    EXPECT_EQ(Ask(ann, "1;1;1;9;0").Receive(), std::nullopt) << "the entry is used up";
}

TEST_F(Realtime, WhoeverGivesUpLoses) {
    auto [host, guest] = StartBattle();
    host.Send({FORCE_QUIT, "true"});
    EXPECT_FALSE(HasWon(host));
    // The one who stays hears of the departure first and of the victory second, while the one who
    // gave up hears just the result.
    guest.Expect(INGAME_DISCONNECT);
    EXPECT_TRUE(HasWon(guest));
}

TEST_F(Realtime, LeavingOrMisbehavingInBattleLosesIt) {
    const auto repeated = [](const Packet& packet, int count) {
        std::string bytes;
        while (count-- > 0) bytes += packet.ToFrame();
        return bytes;
    };
    // An empty string stands for closing the connection; the other cases are sent as raw bytes, so
    // that a whole flood goes out in one call.
    const std::pair<const char*, std::string> cases[] = {
        {"leaving", ""},
        {"a guest's verdict", Packet{GAME_END, "false"}.ToFrame()},
        {"a server's message", Packet{INGAME_DISCONNECT}.ToFrame()},
        {"an oversized move", Packet{SYNC_USE_SKILL, std::string(5000, 'x')}.ToFrame()},
        {"a flood of moves", repeated({SYNC_TURN_SKIP}, 300)},
        {"a flood of heartbeats", repeated({HEART_BEAT}, 500'000)},
    };
    int wins = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        auto [host, guest] = StartBattle();
        bytes.empty() ? guest.Close() : guest.SendBytes(bytes);

        std::optional<Packet> heard = host.Receive();
        while (heard == Packet{SYNC_TURN_SKIP}) heard = host.Receive();
        EXPECT_EQ(heard, Packet{INGAME_DISCONNECT});
        EXPECT_TRUE(HasWon(host));
        // The account is the same in every case, so its wins must rise by exactly one each time; a
        // battle booked twice would show here.
        EXPECT_EQ(seed.Read(ann).survival.wins, ++wins);
    }
}

TEST_F(Realtime, JunkAndStrangersCostOnlyTheirOwnConnection) {
    const std::string token = MatchAnnAndBob();
    const int idler = Enter("idler", nullptr);
    const int cat = Enter("cat", "play/bfPvp/start");

    // Well-formed packets fare no better than noise when they come at the wrong moment: even a
    // ROOM_JOIN with the real token is dropped if the client has not introduced itself.
    for (const int port : {server->MatchPort(), server->RelayPort()}) {
        for (const std::string& junk :
             {std::string("GET / HTTP/1.1\r\n\r\n"), std::string("\3\0\0\0", 4), std::string(4, '\xff'),
              Packet{GAME_END, "true"}.ToFrame(), Packet{ROOM_JOIN, token}.ToFrame()}) {
            FrameClient client(port);
            client.SendBytes(junk);
            EXPECT_EQ(client.Receive(), std::nullopt) << junk;
        }
    }
    // In order: no entry, an unknown account, a mode that was not entered, that mode against the
    // computer, a missing field, and a field that is no number.
    const std::pair<int, const char*> refused[] = {{idler, "1;0;1;9;0"}, {999, "1;0;1;9;0"}, {ann, "1;0;1;9;1"},
                                                   {cat, "1;1;1;9;1"},   {ann, "1;0;1"},     {ann, "x;0;1;9;0"}};
    for (const auto& [who, terms] : refused) EXPECT_EQ(Ask(who, terms).Receive(), std::nullopt) << who << ";" << terms;
    // The token alone opens nothing: it has to be presented by one of the matched players, and
    // with the matching table version.
    EXPECT_EQ(Join(cat, token).Receive(), std::nullopt);
    EXPECT_EQ(Join(ann, "guessed").Receive(), std::nullopt);
    EXPECT_EQ(Join(ann, token, 2).Receive(), std::nullopt);

    // After all these refusals the token must still seat the two it was made for.
    Pair pair = Gather(token);
    EXPECT_EQ(Join(ann, token).Receive(), std::nullopt) << "the seat is taken";
    Begin(pair);
}

TEST_F(Realtime, LeavingBeforeTheStartCostsNothing) {
    auto [host, guest] = Gather(MatchAnnAndBob());
    host.Send({GAME_READY});
    guest.Close();
    host.Expect(LOBBY_DISCONNECT);
    EXPECT_EQ(TicketsOf(ann), kTickets);
    EXPECT_EQ(seed.Read(bob).survival.losses, 0);
    // Neither player enters again before this, so a second match shows that both entries are still
    // good.
    MatchAnnAndBob();
}

// Whether a ping is answered within a bound that is far beyond any honest delay.
bool AnswersPing(FrameClient& client) {
    client.Send({PING_CHECK});
    pollfd ready{.fd = client.Descriptor(), .events = POLLIN};
    // The wait is bounded by poll: five seconds with nothing to read give 0, and so false, before
    // Receive is called.
    return poll(&ready, 1, 5000) == 1 && client.Receive() == Packet{PING_CHECK};
}

TEST_F(Realtime, NoClientWaitsForTheStoreOnAnothersBehalf) {
    Pair pair = Gather(MatchAnnAndBob());
    const int cat = Enter("cat");
    FrameClient pinger(server->MatchPort());
    // Optional because the request has to be made while the store is stalled, but its answer is
    // read after the stall has ended.
    std::optional<FrameClient> seeker;
    {
        const StalledStore stalled = Stall(world);
        seeker.emplace(Ask(cat));
        for (FrameClient* client : {&pair.host, &pair.guest}) client->Send({GAME_READY});
        EXPECT_TRUE(AnswersPing(pinger)) << "while a match request and a start wait";
    }
    seeker->Expect(CREATE_ROOM_WAIT);
    for (FrameClient* client : {&pair.host, &pair.guest}) client->Expect(GAME_START);
    {
        const StalledStore stalled = Stall(world);
        pair.host.Send({GAME_END, "true"});
        EXPECT_TRUE(AnswersPing(pinger)) << "while a result waits";
    }
    EXPECT_TRUE(HasWon(pair.host));
    EXPECT_FALSE(HasWon(pair.guest));
}

// Until GAME_START is sent, whoever leaves has left before the start, even while the start is being booked. Who
// leaves says ready last, once the other's introduction, sent after its readiness, has reached it: the server reads
// the two connections in no set order, so only then has it heard that readiness.
TEST_F(Realtime, LeavingWhileTheBattleStartsIsStillLeavingBeforeIt) {
    // An introduction is still relayed while the other player is not ready, as the loop below
    // relies on; once both are ready it gets its sender dropped.
    const auto untimely = [](FrameClient& client) {
        client.Send({SYNC_GAME_INFO, "a late introduction"});
        EXPECT_EQ(client.Receive(), std::nullopt);
    };
    const std::tuple<const char*, bool, std::function<void(FrameClient&)>> cases[] = {
        {"the host leaves", true, &FrameClient::Leave},
        {"the guest is dropped for an untimely message", false, untimely},
    };
    for (const auto& [name, hostLeaves, leave] : cases) {
        SCOPED_TRACE(name);
        auto [host, guest] = Gather(MatchAnnAndBob());
        FrameClient& leaver = hostLeaves ? host : guest;
        FrameClient& left = hostLeaves ? guest : host;
        {
            const StalledStore stalled = Stall(world);
            left.Send({GAME_READY});
            left.Send({SYNC_GAME_INFO, "ready"});
            // One connection's packets are handled in order, so once this introduction has
            // arrived, the readiness sent before it has been handled too.
            EXPECT_EQ(leaver.Receive(), (Packet{SYNC_GAME_INFO, "ready"}));
            leaver.Send({GAME_READY});
            leave(leaver);
        }
        // The next message must be this one: a GAME_START ahead of it would mean that the battle
        // had begun.
        EXPECT_EQ(left.Receive(), Packet{LOBBY_DISCONNECT});
        for (const int who : {ann, bob}) {
            EXPECT_EQ(TicketsOf(who), kTickets);
            EXPECT_EQ(seed.Read(who).survival.losses, 0);
        }
    }

    FrameClient request = Ask(ann, "1;1;1;9;0");
    const std::string token = TokenFor(request);
    FrameClient alone = Join(ann, token);
    alone.Expect(ROOM_JOIN_END);
    {
        const StalledStore stalled = Stall(world);
        alone.Send({GAME_READY, "{};{}"});
        alone.Leave();
    }
    // Nobody is left to be told. Whoever comes back is dropped while the start is being booked or called off, and
    // hears LOBBY_DISCONNECT once the room is over.
    const auto until = std::chrono::steady_clock::now() + 5s;
    // Asks again every millisecond, since the moment when the room ends cannot be seen from
    // outside; the deadline keeps the loop finite.
    while (Join(ann, token).Receive() != Packet{LOBBY_DISCONNECT} && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(TicketsOf(ann), kTickets) << "against the computer too";
    EXPECT_EQ(seed.Read(ann).survival.losses, 0);
    FrameClient again = Ask(ann, "1;1;1;9;0");
    TokenFor(again);
}

// The limits are far longer than any stall of the machine, and the clock jumps over them.
TEST_F(Realtime, ARoomWhoseBattleDoesNotBeginInTimeIsCalledOff) {
    Serve([](RealtimeOptions& options) { options.roomWait = 1h; });
    const std::string token = MatchAnnAndBob();
    server->SkipTime(50min);
    Pair pair = Gather(token);
    pair.host.Send({GAME_READY});
    // The limit counts from the making of the room: 50 and 10 minutes fill the hour, although both
    // players joined and one became ready in between.
    server->SkipTime(10min);
    pair.host.Expect(LOBBY_DISCONNECT);
    pair.guest.Expect(LOBBY_DISCONNECT);
    EXPECT_EQ(Join(ann, token).Receive(), std::nullopt) << "the token has expired";
    EXPECT_EQ(TicketsOf(ann), kTickets);
}

TEST_F(Realtime, ASilentPlayerIsDroppedAndAStrangerCannotLinger) {
    Serve([](RealtimeOptions& options) { options.silence = 1h; });
    FrameClient stranger(server->RelayPort());
    Pair pair = StartBattle();
    server->SkipTime(40min);
    stranger.Send({HEART_BEAT});
    pair.host.Send({HEART_BEAT});
    pair.host.Send({SYNC_USE_SKILL, "a card"});
    // The heartbeat was sent before the card, so the card's arrival shows that the host's sign of
    // life was counted before the clock jumps again.
    EXPECT_EQ(pair.guest.Expect(SYNC_USE_SKILL), "a card");
    // The host has now been silent for 40 minutes, but the guest for 80, as receiving a card is no
    // sign of life. The stranger's heartbeat does not prolong its stay.
    server->SkipTime(40min);
    pair.host.Expect(INGAME_DISCONNECT);
    EXPECT_TRUE(HasWon(pair.host));
    EXPECT_EQ(stranger.Receive(), std::nullopt);
}

// The real server, on its own tables and database.
class RealtimeProcess : public testing::Test, public Conversation {
protected:
    RealtimeProcess() {
        ann = Enter("ann");
        bob = Enter("bob");
    }
    int MatchPort() const override { return server.MatchPort(); }
    int RelayPort() const override { return server.RelayPort(); }

    int Enter(const std::string& name) {
        const int srl = seed.Add(
            {.channelId = name, .name = name, .stagesCleared = 10, .tickets = kTickets, .trophies = kTrophies});
        ApiClient web(ApiClient::OverHttp(server.WebPort()));
        web.LogIn(name);
        web.Call("play/pvp/start");
        return srl;
    }

    // Comes before the seed, which opens the data folder of this server; accounts are thus added
    // to the database while the server runs on it.
    ServerProcess server;
    AccountSeed seed{server.DataFolder()};
};

TEST_F(RealtimeProcess, WhoLeavesBeforeGameStartHasLeftTheMatchAndCostsNobodyAnything) {
    auto [host, guest] = Gather(MatchAnnAndBob());
    const std::map<int, SurvivalRecord> before{{ann, seed.Read(ann).survival}, {bob, seed.Read(bob).survival}};
    {
        // Keeps the server's start waiting for the database until the guest's end has been heard.
        const StalledStore stalled(server.DataFolder());
        for (FrameClient* client : {&host, &guest}) client->Send({GAME_READY});
        guest.Leave();
    }
    EXPECT_EQ(host.Receive(), Packet{LOBBY_DISCONNECT});
    for (const int who : {ann, bob}) {
        const Account account = seed.Read(who);
        EXPECT_EQ(account.goods.at(Goods::Ticket), kTickets);
        EXPECT_EQ(account.survival, before.at(who));
    }
    // Matching and starting again without a new entry shows that the abandoned start has left both
    // players free and their entries unspent.
    Pair again = Gather(MatchAnnAndBob());
    Begin(again);
}

}  // namespace
}  // namespace vorak::server
