// From nothing to the first frame, against a bare SDL window. Target: at most 1.5 times as long.
// Drivers and fonts load only once, so every launch is a forked process, and these run before the other benchmarks.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/templates/Templates.h"

namespace vorak {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLaunches = 15;

[[noreturn]] void BareWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    _exit(renderer ? EXIT_SUCCESS : EXIT_FAILURE);
}

[[noreturn]] void PictureAndLabel() {
    Display display({.size = Vec2{kWidth, kHeight}, .offscreen = true});
    Engine engine;
    Templates::InstantiateText(R"(<Image sprite="btn_gold"><Text text="Vorak" outline="3"/></Image>)");
    engine.Step(0);
    display.Draw();
    _exit(EXIT_SUCCESS);
}

void Launch(benchmark::State& state, void (*launch)()) {
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) launch();
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || status != 0) state.SkipWithError("the launch failed");
    }
}
BENCHMARK_CAPTURE(Launch, BareWindow, BareWindow)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, Game, PictureAndLabel)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorak
