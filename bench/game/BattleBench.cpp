// What a battle costs. Targets: undrawn, at least 300 times faster than real time; drawn, at most 2 ms of CPU outside
// the rasteriser and 60 draw calls in the busiest frame.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "../ThreadClock.h"
#include "engine/render/ScenePainter.h"
#include "support/app/BattleScene.h"

namespace vorak {
namespace {

// Full waves and a boss against awakened heroes who strike them all, with many conditions on both sides.
const BattleSetup kBusyBattle{.stage = 40,
                              .difficulty = Difficulty::Hard,
                              .squad = {200018, 200009, 200015, 200008, 200019},
                              .level = 20,
                              .awakenLevel = 3,
                              .playerLevel = 30,
                              .waves = {382, 391, 403}};

void UndrawnBattle(benchmark::State& state) {
    BattleScene game;
    double played = 0;
    const Connection clock = game.stepped.Connect([&](float seconds) { played += seconds; });
    for ([[maybe_unused]] auto _ : state) {
        game.Enter(kBusyBattle);
        game.bot.PlayToEnd();
    }
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(UndrawnBattle)->Unit(benchmark::kMillisecond);

// Every run plays the same frames, so a frame's least time is its cost without the machine's noise. The first run,
// which also loads pictures, sounds and fonts, is reported apart.
void DrawnBattle(benchmark::State& state) {
    BattleScene game;
    ScenePainter painter;
    std::vector<double> least;
    double firstRunWorst = 0;
    // Of each frame of the first run.
    std::vector<std::size_t> drawCalls;
    for ([[maybe_unused]] auto _ : state) {
        game.Enter(kBusyBattle);
        painter.PaintScene();
        std::size_t frame = 0;
        double start = ThreadMilliseconds();
        const Connection drawing = game.stepped.Connect([&](float /*seconds*/) {
            const std::size_t batches = painter.PaintScene().Batches().size();
            const double cost = ThreadMilliseconds() - start;
            if (frame == least.size()) {
                drawCalls.push_back(batches);
                least.push_back(cost);
                firstRunWorst = std::max(firstRunWorst, cost);
            }
            least[frame] = std::min(least[frame], cost);
            ++frame;
            start = ThreadMilliseconds();
        });
        game.bot.PlayToEnd();
        least.resize(frame);
    }
    std::ranges::sort(least);
    std::ranges::sort(drawCalls);
    state.counters["median_ms"] = least.at(least.size() / 2);
    state.counters["p99_ms"] = least.at(least.size() * 99 / 100);
    state.counters["busiest_ms"] = least.back();
    state.counters["first_run_busiest_ms"] = firstRunWorst;
    state.counters["draw_calls_p99"] = static_cast<double>(drawCalls.at(drawCalls.size() * 99 / 100));
    state.counters["draw_calls"] = static_cast<double>(drawCalls.back());
}
BENCHMARK(DrawnBattle)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
}  // namespace vorak
