// The game against a bare SDL window. Targets: the first frame in at most 1.5 times as long; at most 70 MiB more at the
// title; at most 256 MiB anywhere.
#include <fstream>

#include <SDL.h>

#include "Forked.h"
#include "app/Application.h"
#include "engine/render/Display.h"
#include "support/battle/BattleBot.h"

namespace vorak {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLaunches = 15;

// "VmRSS:" is the memory in use and "VmHWM:" the most that ever was.
double Mebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kibibytes;
    }
    return kibibytes / 1024;
}

Figures BareWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0), -1, 0);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return {{"MiB", Mebibytes("VmRSS:")}};
}

Figures FirstFrame() {
    const TempDataFolder data;
    // Static, since the bare window is not closed either.
    static Display display({.size = Vec2{kWidth, kHeight}, .offscreen = true});
    static Engine engine;
    StartApplication();
    engine.Step(0);
    display.Draw();
    return {{"MiB", Mebibytes("VmRSS:")}};
}

// From the title through every page and a battle, in a window of that size.
Figures Tour(int width, int height) {
    setenv("VORAK_WINDOW", fmt::format("{}x{}", width, height).c_str(), 1);
    Game game;
    int frame = 0;
    const Connection drawing = game.stepped.Connect([&](float) {
        if (++frame % 20 == 0) game.GetDisplay().Draw();
    });
    game.SaveLoginOf({.level = 10, .stagesCleared = 17});
    game.WaitFor("go_Start");
    const double title = Mebibytes("VmRSS:");

    game.TapStart();
    game.SettleLobby();
    for (const char* page : {"Shop", "Squad", "Arena", "Main"}) {
        game.Tap(fmt::format("BottomBar/{}", page));
        game.Run(1);
    }
    for (const char* button : {"MainUI/Explore", "PopupWorldMap/Stage_18", "PopupStageSelect/Start"}) game.Tap(button);
    game.WaitForScene(SceneType::Play);
    BattleBot(game).PlayToEnd();
    return {{"title_MiB", title}, {"peak_MiB", Mebibytes("VmHWM:")}};
}

BENCHMARK_CAPTURE(ReportFromChild, BareWindow, BareWindow)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportFromChild, FirstFrame, FirstFrame)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportFromChild, Memory, [] { return Tour(kWidth, kHeight); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Larger windows show more of every picture, up to the size at which they were baked.
BENCHMARK_CAPTURE(ReportFromChild, MemoryLarger, [] { return Tour(720, 1280); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportFromChild, MemoryLargest, [] { return Tour(1080, 1920); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorak
