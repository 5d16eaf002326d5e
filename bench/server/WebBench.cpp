// The servers over loopback, under load.
//
// FiftyPlayers: fifty players at once, each sending its next request as soon as it has an answer. Target: 99% of the
// answers within 25 ms, however many accounts are stored.
// RoundTripsUnderFiftyPlayers: the same fifty, while others play matches against the computer and one more pings
// the matching server. Target: 99% of the pings answered within 5 ms.
// FiveHundredSlowClients: 500 connections that each send a byte of a request every two seconds, for thirty seconds,
// while players call the server. Target: 99% of the players' answers within 50 ms, and every slow connection closed
// in its time.
// SixThousandHeldConnections: one machine holds 6,000 connections that each send a small request within both of the
// web server's limits, again and again, against a server allowed 4,096 open files, while a player behind another
// address calls it and the match and relay ports are pinged, for 25 s. Target: 99% of the player's answers and of the
// pings within 50 ms.
// TricklingAddresses: connections that each send a byte of a request at once and one more every second, and come
// back at once when the server closes them, 1,024 from each of 4 addresses against a server allowed 4,096 open files,
// and 1,000 from each of 11 against the default places, for 20 s, while a player at another address calls the server
// on fresh connections and a busy one asks back to back on one kept-alive connection. Target: 99% of the player's
// answers within 50 ms, and at most 1% of the busy player's requests lost.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/server/AccountSeed.h"
#include "support/server/ApiClient.h"
#include "support/server/FrameClient.h"
#include "support/server/HeldConnections.h"
#include "support/tables/ServerProcess.h"

namespace vorak {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPlayers = 50;
constexpr int kRounds = 40;
constexpr double kTargetMs = 25;
constexpr int kMatchPlayers = 4;
constexpr double kRoundTripTargetMs = 5;
constexpr int kSlowClients = 500;
constexpr auto kSlowClientsFor = 30s;
constexpr auto kTrickleInterval = 2s;
constexpr int kSlowClientsPlayers = 5;
constexpr double kSlowClientsTargetMs = 50;
constexpr int kHeld = 6000;
constexpr int kHeldServerFiles = 4096;
constexpr auto kHeldFor = 25s;
constexpr double kHeldTargetMs = 50;
constexpr auto kTricklingFor = 20s;
constexpr auto kTricklersTaking = 2s;
constexpr double kTricklingTargetMs = 50;
constexpr double kMostLost = 0.01;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string ChannelId(int index) {
    return fmt::format("player-{}", index);
}

std::vector<int> StoreAccounts(const ServerProcess& server, int count) {
    AccountSeed seed(server.DataFolder());
    std::vector<int> serials;
    for (int index = 0; index < count; ++index) {
        const int srl = seed.Add({.channelId = ChannelId(index),
                                  .stagesCleared = 10,
                                  .rubies = 10'000,
                                  .stamina = 10'000,
                                  .tickets = 10'000});
        seed.RankInStage(srl, 1, 0, 60'000 + index);
        serials.push_back(srl);
    }
    return serials;
}

// The milliseconds that each answer took; infinite for one that failed. Decoding would take the processors from the
// server, and an error's answer is known by its size.
double Time(const ApiClient::Transport& transport, const server::ApiRequest& request) {
    constexpr std::size_t kLongestError = 100;
    const auto start = Clock::now();
    return transport(request).value_or("").size() > kLongestError ? MillisecondsSince(start) : INFINITY;
}

std::vector<double> Play(int port, int index) {
    const auto transport = ApiClient::OverHttp(port);
    ApiClient player(transport);
    player.LogIn(ChannelId(index));
    const std::pair<const char*, Json> round[] = {
        {"play/game/start", {{"regionCsvId", 1}, {"difficulty", 0}}},
        {"play/game/end", Json::parse(R"({"regionCsvId": 1, "isClear": true, "point": 0, "reward": [], "missions": [],
                                          "difficulty": 0, "deckIdx": 0, "duration": 50000})")},
        {"play/user/consumeToken", {{"gold", 0}, {"ruby", 1}}},
        {"play/game/stageRank", {{"difficulty", 0}, {"stage", 1}}},
        {"play/user/sync", {}},
    };
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        for (const auto& [path, params] : round) times.push_back(Time(transport, player.Prepare(path, params)));
    }
    return times;
}

// Each player's answers in one list.
std::vector<double> FiftyPlay(const ServerProcess& server) {
    std::vector<std::vector<double>> byPlayer(kPlayers);
    {
        std::vector<std::jthread> players;
        for (int index = 0; index < kPlayers; ++index) {
            players.emplace_back([&, index] { byPlayer[index] = Play(server.WebPort(), index); });
        }
    }
    std::vector<double> times;
    for (const auto& own : byPlayer) times.insert(times.end(), own.begin(), own.end());
    return times;
}

// Sorts them, and reports their median and 99th percentile. False when one is infinite.
bool Report(benchmark::State& state, std::vector<double>& times, const char* name, double targetMs) {
    std::ranges::sort(times);
    const double p99 = times.at(times.size() * 99 / 100);
    state.counters[fmt::format("{}median_ms", name)] = times.at(times.size() / 2);
    state.counters[fmt::format("{}p99_ms", name)] = p99;
    state.SetLabel(fmt::format("{} {:g} ms", p99 <= targetMs ? "within" : "MISSED", targetMs));
    return !std::isinf(times.back());
}

void FiftyPlayers(benchmark::State& state) {
    const ServerProcess server;
    StoreAccounts(server, static_cast<int>(state.range(0)));
    std::vector<double> times;
    for (auto _ : state) times = FiftyPlay(server);
    state.SetItemsProcessed(std::ssize(times));
    if (!Report(state, times, "", kTargetMs)) state.SkipWithError("a request failed");
}

BENCHMARK(FiftyPlayers)
    ->ArgName("stored")
    ->Arg(kPlayers)
    ->Arg(10'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Enters survival and plays it against the computer, winning at once, until `done`. Gives the matches played.
// Throws when one fails.
int PlayMatches(const ServerProcess& server, int srl, int index, const std::atomic<bool>& done) {
    using enum PacketHeader;
    ApiClient player(ApiClient::OverHttp(server.WebPort()));
    player.LogIn(ChannelId(index));
    int matches = 0;
    for (; !done; ++matches) {
        player.Call("play/pvp/start");
        FrameClient seeker(server.MatchPort());
        seeker.Send({MATCHING_SERVER_CONNECT_SUCCESS, fmt::format("{};1;1;1;9;0", srl)});
        const std::string info = seeker.Expect(RELAY_SERVER_INFO);
        FrameClient relay(server.RelayPort());
        relay.Send({RELAY_SERVER_CONNECT_SUCCESS, fmt::format("{};1", srl)});
        relay.Expect(RELAY_SERVER_CONNECT_SUCCESS);
        relay.Send({ROOM_JOIN, info.substr(0, info.find(';'))});
        relay.Expect(ROOM_JOIN_END);
        relay.Send({GAME_READY});
        relay.Expect(GAME_START);
        relay.Send({GAME_END, "true"});
        relay.Expect(GAME_END);
    }
    return matches;
}

std::vector<double> Ping(const ServerProcess& server, const std::atomic<bool>& done) {
    FrameClient pinger(server.MatchPort());
    std::vector<double> times;
    while (!done) {
        const auto start = Clock::now();
        pinger.Send({PacketHeader::PING_CHECK});
        pinger.Expect(PacketHeader::PING_CHECK);
        times.push_back(MillisecondsSince(start));
        std::this_thread::sleep_for(5ms);
    }
    return times;
}

void RoundTripsUnderFiftyPlayers(benchmark::State& state) {
    const ServerProcess server;
    const std::vector<int> serials = StoreAccounts(server, kPlayers + kMatchPlayers);
    std::vector<double> pings;
    std::atomic<int> matches = 0;
    std::atomic<bool> failed = false;
    for (auto _ : state) {
        std::atomic<bool> done = false;
        std::vector<std::jthread> matchPlayers;
        for (int index = kPlayers; index < kPlayers + kMatchPlayers; ++index) {
            matchPlayers.emplace_back([&, index] {
                failed = failed ||
                         !Log::Guard("a match", [&] { matches += PlayMatches(server, serials[index], index, done); });
            });
        }
        std::jthread pinger([&] { failed = failed || !Log::Guard("the pings", [&] { pings = Ping(server, done); }); });
        Log::Guard("the players", [&] { FiftyPlay(server); });
        done = true;
    }
    state.counters["matches"] = matches.load();
    state.SetItemsProcessed(std::ssize(pings));
    if (failed || pings.empty()) return state.SkipWithError("a match or a ping failed");
    Report(state, pings, "ping_", kRoundTripTargetMs);
}

BENCHMARK(RoundTripsUnderFiftyPlayers)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Keeps that many connections open that each send the next byte of a request every two seconds, opening a new one
// for each that the server closes, until `done`. Gives how long each lived from its first byte, or has lived so far.
std::vector<double> Trickle(int port, const std::atomic<bool>& done) {
    constexpr std::string_view kRequest = "GET /version/100 HTTP/1.1\r\n";
    struct Slow {
        std::optional<FrameClient> client;
        Clock::time_point opened;
        Clock::time_point nextByte;
        std::size_t sent = 0;
    };
    const auto open = [port](Slow& slow, Clock::time_point at) {
        slow.client.emplace(port);
        slow.opened = slow.nextByte = at;
        slow.sent = 0;
    };
    std::vector<Slow> slows(kSlowClients);
    const auto start = Clock::now();
    for (std::size_t index = 0; index < slows.size(); ++index) {
        // Spread over the interval, as they would be.
        open(slows[index], start + kTrickleInterval * index / kSlowClients);
    }
    std::vector<double> lives;
    std::vector<pollfd> watched(slows.size());
    for (;;) {
        if (done) {
            // Those still open count with their age.
            for (const Slow& slow : slows) lives.push_back(MillisecondsSince(std::min(slow.opened, Clock::now())));
            return lives;
        }
        const auto now = Clock::now();
        for (std::size_t index = 0; index < slows.size(); ++index) {
            Slow& slow = slows[index];
            if (now >= slow.nextByte) {
                slow.client->SendBytes(kRequest.substr(slow.sent++ % kRequest.size(), 1));
                slow.nextByte += kTrickleInterval;
            }
            watched[index] = {.fd = slow.client->Descriptor(), .events = POLLIN};
        }
        if (poll(watched.data(), watched.size(), 10) <= 0) continue;
        for (std::size_t index = 0; index < slows.size(); ++index) {
            std::array<char, 512> bytes{};
            if (watched[index].revents == 0 || recv(watched[index].fd, bytes.data(), bytes.size(), MSG_DONTWAIT) > 0) {
                continue;
            }
            lives.push_back(MillisecondsSince(slows[index].opened));
            open(slows[index], Clock::now());
        }
    }
}

std::vector<double> CallUntil(int port, int index, const std::atomic<bool>& done) {
    const auto transport = ApiClient::OverHttp(port);
    ApiClient player(transport);
    std::vector<double> times;
    if (!Log::Guard("a login", [&] { player.LogIn(ChannelId(index)); })) times.push_back(INFINITY);
    while (!done) {
        times.push_back(Time(transport, player.Prepare("play/user/sync", {})));
        std::this_thread::sleep_for(10ms);
    }
    return times;
}

void FiveHundredSlowClients(benchmark::State& state) {
    const ServerProcess server;
    StoreAccounts(server, kSlowClientsPlayers);
    Settings::Load();
    const double deadlineMs = Settings::GetInt("server.webRequestSeconds") * 1000.0;
    std::vector<double> times;
    std::vector<double> lives;
    for (auto _ : state) {
        std::atomic<bool> done = false;
        std::vector<std::vector<double>> byPlayer(kSlowClientsPlayers);
        {
            std::jthread slow([&] { lives = Trickle(server.WebPort(), done); });
            std::this_thread::sleep_for(kTrickleInterval);
            {
                std::vector<std::jthread> players;
                for (int index = 0; index < kSlowClientsPlayers; ++index) {
                    players.emplace_back([&, index] { byPlayer[index] = CallUntil(server.WebPort(), index, done); });
                }
                std::this_thread::sleep_for(kSlowClientsFor);
                done = true;
            }
        }
        for (const auto& own : byPlayer) times.insert(times.end(), own.begin(), own.end());
    }
    std::ranges::sort(lives);
    state.counters["slow_connections"] = static_cast<double>(lives.size());
    state.counters["slow_longest_ms"] = lives.back();
    state.SetItemsProcessed(std::ssize(times));
    if (!Report(state, times, "", kSlowClientsTargetMs)) return state.SkipWithError("a request failed");
    // A second for the scheduling of this side and of the server.
    if (lives.back() > deadlineMs + 1000) state.SkipWithError("a slow connection outlived its time");
}

BENCHMARK(FiveHundredSlowClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void SixThousandHeldConnections(benchmark::State& state) {
    // For the other connections of this process.
    constexpr int kOwnFiles = 500;
    AllowOpenFiles(kHeld + kOwnFiles);
    ServerProcess server;
    server.openFiles = kHeldServerFiles;
    server.Restart();
    std::vector<double> times;
    std::vector<double> pings;
    HeldConnections::Figures held;
    for (auto _ : state) {
        std::atomic<bool> done = false;
        HeldConnections attack(server.WebPort(), kHeld);
        std::jthread pinger([&] { pings = PingRealtimePorts(server.MatchPort(), server.RelayPort(), done); });
        std::jthread player([&] { times = AskAsPlayer(server.WebPort(), "127.0.0.2", done); });
        std::this_thread::sleep_for(kHeldFor);
        done = true;
        player.join();
        pinger.join();
        held = attack.Stop();
    }
    state.counters["held_opened"] = held.opened;
    state.counters["held_closed"] = held.closed;
    state.counters["held_open_at_end"] = held.open;
    state.SetItemsProcessed(std::ssize(times));
    const bool pinged = Report(state, pings, "ping_", kHeldTargetMs);
    const bool answered = Report(state, times, "", kHeldTargetMs);
    const bool within = std::max(state.counters["ping_p99_ms"], state.counters["p99_ms"]) <= kHeldTargetMs;
    state.SetLabel(fmt::format("{} {:g} ms", within ? "within" : "MISSED", kHeldTargetMs));
    if (!pinged || !answered) {
        const auto unanswered = [](const std::vector<double>& all) { return std::ranges::count(all, INFINITY); };
        state.SkipWithError(fmt::format("{} of {} requests and {} of {} pings got no answer", unanswered(times),
                                        times.size(), unanswered(pings), pings.size())
                                .c_str());
    }
}

BENCHMARK(SixThousandHeldConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void TricklingAddresses(benchmark::State& state) {
    constexpr int kOwnFiles = 500;
    const auto addresses = static_cast<int>(state.range(0));
    const auto perAddress = static_cast<int>(state.range(1));
    AllowOpenFiles(addresses * perAddress + kOwnFiles);
    ServerProcess server;
    if (state.range(2) > 0) server.openFiles = static_cast<int>(state.range(2));
    server.Restart();
    TricklingFigures figures;
    for (auto _ : state) {
        figures = TrickleAgainstPlayers(server.WebPort(), addresses, perAddress, kTricklingFor, kTricklersTaking);
    }
    auto& [times, busy, held] = figures;
    const int lost = busy.sent - busy.answered;
    state.counters["held_opened"] = held.opened;
    state.counters["held_closed"] = held.closed;
    state.counters["busy_sent"] = busy.sent;
    state.counters["busy_lost"] = lost;
    state.SetItemsProcessed(std::ssize(times));
    const auto unanswered = std::ranges::count(times, INFINITY);
    Report(state, times, "", kTricklingTargetMs);
    if (unanswered > std::ssize(times) / 100 || lost > busy.sent * kMostLost) {
        state.SkipWithError(fmt::format("{} of {} fresh requests unanswered, {} of {} back to back lost", unanswered,
                                        times.size(), lost, busy.sent)
                                .c_str());
    }
}

BENCHMARK(TricklingAddresses)
    ->ArgNames({"addresses", "each", "files"})
    ->Args({4, 1024, kHeldServerFiles})
    ->Args({11, 1000, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorak
