// The game against a bare SDL window. Targets: the first frame in at most 1.5 times as long; at most 70 MiB more at the
// title; at most 256 MiB anywhere.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <SDL.h>

#include "Forked.h"
#include "app/Application.h"
#include "engine/render/Display.h"
#include "platform/Paths.h"
#include "support/battle/BattleBot.h"

namespace vorak {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLaunches = 15;
constexpr int kLaunchesOnScreen = 5;
const char* const kWindowSize = "648x1152";

using Clock = std::chrono::steady_clock;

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

// Asks a program to quit, and ends it when it has not within a few seconds.
void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (const auto since = Clock::now(); Clock::now() - since < std::chrono::seconds(5);) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// An X server of its own whose screen is a file, the way a player's program reaches a screen: through the X protocol,
// with its pictures copied to the screen on presenting.
class VirtualScreen {
public:
    VirtualScreen() {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        pid_ = fork();
        if (pid_ < 0) {
            close(ready[0]);
            close(ready[1]);
            throw std::runtime_error("cannot start Xvfb");
        }
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            fcntl(ready[1], F_SETFD, 0);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(ready[1]);
            // A black root, so that the first pixel that is not black is the program's.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-fbdir",
                   folder_.Path().c_str(), "-nolisten", "tcp", "-br", nullptr);
            _exit(127);
        }
        close(ready[1]);
        // It writes its number, then a newline, and gives up if the pipe is closed in between.
        pollfd answer{.fd = ready[0], .events = POLLIN};
        std::string number;
        char letter = 0;
        while (poll(&answer, 1, 10'000) == 1 && read(ready[0], &letter, 1) == 1 && letter != '\n') number += letter;
        close(ready[0]);
        try {
            if (letter != '\n' || number.empty()) {
                throw std::runtime_error("Xvfb did not start; tools/install-deps bench installs it");
            }
            display_ = ":" + number;
            MapFrame();
        } catch (...) {
            End();
            throw;
        }
    }

    ~VirtualScreen() { End(); }

    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    const std::string& Display() const { return display_; }

    bool Black() const {
        const auto* word = reinterpret_cast<const std::uint64_t*>(pixels_);
        return std::all_of(word, word + pixelBytes_ / sizeof *word, [](std::uint64_t value) { return value == 0; });
    }

private:
    void End() {
        if (frame_ && frame_ != MAP_FAILED) munmap(frame_, size_);
        if (pid_ > 0) Stop(pid_);
    }

    // The file is an XWD image: a header of big-endian words, a colour map, then the rows of pixels.
    void MapFrame() {
        const int file = open((folder_ / "Xvfb_screen0").c_str(), O_RDONLY);
        struct stat status{};
        if (file < 0 || fstat(file, &status) != 0) throw std::runtime_error("Xvfb keeps no screen file");
        size_ = static_cast<std::size_t>(status.st_size);
        frame_ = static_cast<std::uint8_t*>(mmap(nullptr, size_, PROT_READ, MAP_SHARED, file, 0));
        close(file);
        if (frame_ == MAP_FAILED) throw std::runtime_error("cannot map the screen file");
        const auto header = [this](int field) {
            std::uint32_t value;
            std::memcpy(&value, frame_ + 4 * field, sizeof value);
            return static_cast<std::size_t>(__builtin_bswap32(value));
        };
        constexpr int kHeaderSize = 0, kHeight = 5, kBytesPerLine = 12, kColours = 19;
        constexpr std::size_t kColourSize = 12;
        pixels_ = frame_ + header(kHeaderSize) + header(kColours) * kColourSize;
        pixelBytes_ = header(kBytesPerLine) * header(kHeight);
        if (pixels_ + pixelBytes_ > frame_ + size_) throw std::runtime_error("the screen file is not as expected");
    }

    TempFolder folder_;
    pid_t pid_ = 0;
    std::string display_;
    std::uint8_t* frame_ = nullptr;
    std::size_t size_ = 0;
    const std::uint8_t* pixels_ = nullptr;
    std::size_t pixelBytes_ = 0;
};

// The time on a processor of all the threads of a process so far, in milliseconds, which the load of other processes
// does not lengthen.
double ProcessorMilliseconds(pid_t pid) {
    double nanoseconds = 0;
    std::error_code gone;
    for (const auto& task : fs::directory_iterator(fmt::format("/proc/{}/task", pid), gone)) {
        std::ifstream schedule(task.path() / "schedstat");
        double running = 0;
        if (schedule >> running) nanoseconds += running;
    }
    return nanoseconds / 1e6;
}

// How long the main thread of a process has waited for a processor while it could run, in milliseconds.
double QueuedMilliseconds(pid_t pid) {
    std::ifstream schedule(fmt::format("/proc/{}/schedstat", pid));
    double running = 0, waiting = 0;
    schedule >> running >> waiting;
    return waiting / 1e6;
}

struct Launch {
    // From starting the program to its first pixels on the screen.
    double milliseconds;
    // What it ran on the processors until then.
    double processorMilliseconds;
    // The same time less what its main thread waited for a processor: about what it takes on an idle machine.
    double unqueuedMilliseconds;
};

Launch FirstPixels(const VirtualScreen& screen, std::vector<std::string> command) {
    constexpr auto kPatience = std::chrono::seconds(20);
    constexpr auto kPollEvery = std::chrono::microseconds(100);
    // The window of the run before is gone once the root shows again.
    for (const auto since = Clock::now(); !screen.Black();) {
        if (Clock::now() - since > kPatience) throw std::runtime_error("the screen stays covered");
        std::this_thread::sleep_for(kPollEvery);
    }
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables{"DISPLAY=" + screen.Display()};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("DISPLAY=")) variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv.front(), &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0) throw std::runtime_error(fmt::format("cannot start {}", command.front()));
    std::optional<Clock::duration> shown;
    double processor = 0;
    double queued = 0;
    while (!shown && Clock::now() - start < kPatience) {
        if (!screen.Black()) {
            shown = Clock::now() - start;
            processor = ProcessorMilliseconds(pid);
            queued = QueuedMilliseconds(pid);
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
        std::this_thread::sleep_for(kPollEvery);
    }
    Stop(pid);
    if (!shown) throw std::runtime_error(fmt::format("{} showed nothing", command.front()));
    const double milliseconds = std::chrono::duration<double, std::milli>(*shown).count();
    return {milliseconds, processor, milliseconds - queued};
}

// The game and the bare window, started in turn as new processes on a screen of their own.
void OnScreen(benchmark::State& state) {
    try {
        const VirtualScreen screen;
        const TempFolder data;
        std::vector<Launch> game;
        std::vector<Launch> bare;
        for ([[maybe_unused]] auto _ : state) {
            for (int launch = 0; launch < kLaunchesOnScreen; ++launch) {
                bare.push_back(FirstPixels(screen, {Paths::Programs() / "bare_window", kWindowSize}));
                game.push_back(FirstPixels(
                    screen, {Paths::Programs() / "vorak", "--data-dir", data.Path(), "--size", kWindowSize}));
            }
        }
        const auto report = [&state](const std::string& name, const std::vector<Launch>& launches) {
            std::vector<double> times;
            std::vector<double> processor;
            std::vector<double> unqueued;
            for (const Launch& launch : launches) {
                times.push_back(launch.milliseconds);
                processor.push_back(launch.processorMilliseconds);
                unqueued.push_back(launch.unqueuedMilliseconds);
            }
            std::ranges::sort(times);
            std::ranges::sort(processor);
            std::ranges::sort(unqueued);
            state.counters[name + "_ms"] = times[times.size() / 2];
            state.counters[name + "_least_ms"] = times.front();
            state.counters[name + "_most_ms"] = times.back();
            state.counters[name + "_cpu_ms"] = processor[processor.size() / 2];
            state.counters[name + "_unqueued_ms"] = unqueued[unqueued.size() / 2];
            return times[times.size() / 2];
        };
        const double gameMedian = report("game", game);
        state.counters["times"] = gameMedian / report("bare", bare);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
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

BENCHMARK(OnScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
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
