// Fifty players at once over loopback, each sending its next request as soon as it has an answer.
// Target: 99% of the answers within 25 ms, however many accounts are stored.

#include <benchmark/benchmark.h>

#include <thread>

#include "support/server/AccountSeed.h"
#include "support/server/ApiClient.h"
#include "support/tables/ServerProcess.h"

namespace vorak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 50;
constexpr int kRounds = 40;
constexpr double kTargetMs = 25;

std::string ChannelId(int index) {
    return fmt::format("player-{}", index);
}

void StoreAccounts(const ServerProcess& server, int count) {
    AccountSeed seed(server.DataFolder());
    for (int index = 0; index < count; ++index) {
        const int srl = seed.Add({.channelId = ChannelId(index), .rubies = 10'000, .stamina = 10'000});
        seed.RankInStage(srl, 1, 0, 60'000 + index);
    }
}

// The milliseconds that each answer took; infinite for one that failed.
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
    // Decoding would take the processors from the server, and an error's answer is known by its size.
    constexpr std::size_t kLongestError = 100;
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        for (const auto& [path, params] : round) {
            const auto request = player.Prepare(path, params);
            const auto start = Clock::now();
            const bool succeeded = transport(request).value_or("").size() > kLongestError;
            times.push_back(succeeded ? std::chrono::duration<double, std::milli>(Clock::now() - start).count()
                                      : INFINITY);
        }
    }
    return times;
}

void FiftyPlayers(benchmark::State& state) {
    const ServerProcess server;
    StoreAccounts(server, static_cast<int>(state.range(0)));

    std::vector<std::vector<double>> byPlayer(kPlayers);
    for (auto _ : state) {
        std::vector<std::jthread> players;
        for (int index = 0; index < kPlayers; ++index) {
            players.emplace_back([&, index] { byPlayer[index] = Play(server.WebPort(), index); });
        }
    }
    std::vector<double> times;
    for (const auto& own : byPlayer) times.insert(times.end(), own.begin(), own.end());
    std::ranges::sort(times);

    const double p99 = times.at(times.size() * 99 / 100);
    state.counters["median_ms"] = times.at(times.size() / 2);
    state.counters["p99_ms"] = p99;
    state.SetItemsProcessed(std::ssize(times));
    state.SetLabel(p99 <= kTargetMs ? "within 25 ms" : "MISSED 25 ms");
    if (std::isinf(times.back())) state.SkipWithError("a request failed");
}

BENCHMARK(FiftyPlayers)
    ->ArgName("stored")
    ->Arg(kPlayers)
    ->Arg(10'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorak
