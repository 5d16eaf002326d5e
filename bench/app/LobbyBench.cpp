// CPU outside the rasteriser. Targets: a scene change at most 150 ms, opening a popup at most 16 ms, and on any page
// 99% of the frames within 2 ms and 60 draw calls.
#include <numeric>

#include "../ThreadClock.h"
#include "Forked.h"
#include "engine/render/ScenePainter.h"

namespace vorak {
namespace {

class FrameMeter {
public:
    explicit FrameMeter(Game& game)
        : stepped_(game.stepped.Connect([this](float) {
              drawCalls = std::max(drawCalls, painter_.PaintScene().Batches().size());
              costs_.push_back(ThreadMilliseconds() - start_);
              start_ = ThreadMilliseconds();
          })) {}

    // The costs of the frames of `action`, cheapest first.
    std::vector<double> Measure(const std::function<void()>& action) {
        costs_.clear();
        start_ = ThreadMilliseconds();
        action();
        std::ranges::sort(costs_);
        return costs_;
    }

    std::size_t drawCalls = 0;

private:
    ScenePainter painter_;
    std::vector<double> costs_;
    double start_ = 0;
    Connection stepped_;
};

// What the frames cost beyond the usual one.
double Work(const std::vector<double>& costs) {
    const double usual = costs.at(costs.size() / 2);
    return std::accumulate(costs.begin(), costs.end(), 0.0,
                           [=](double sum, double cost) { return sum + std::max(cost - usual, 0.0); });
}

Figures Lobby() {
    Game game;
    FrameMeter meter(game);
    Figures figures;
    game.SaveLoginOf({.level = 10, .stagesCleared = 17, .gold = 9000, .rubies = 900, .trophies = 100});
    game.WaitFor("go_Start");
    figures["to_lobby_ms"] = Work(meter.Measure([&] { game.TapStart(); }));
    game.SettleLobby();

    for (const std::string page : {"Shop", "Squad", "Arena", "Main"}) {
        game.Tap("BottomBar/" + page);
        game.Run(1);
        const auto costs = meter.Measure([&] { game.Run(10); });
        figures["page_p99_ms"] = std::max(figures["page_p99_ms"], costs.at(costs.size() * 99 / 100));
    }
    figures["draw_calls"] = static_cast<double>(meter.drawCalls);

    // Each for the first time, when its template is read and its texts are laid out.
    for (const std::string button : {"Menu", "SeasonPass", "Event", "Ranking", "Explore"}) {
        game.SettleLobby();
        const auto costs = meter.Measure([&] {
            game.Tap(button == "Menu" ? "TopBar/Menu" : "MainUI/" + button);
            game.Run(1);
        });
        figures["open_" + button + "_ms"] = costs.back();
    }

    game.Tap("PopupWorldMap/Stage_18");
    figures["to_battle_ms"] = Work(meter.Measure([&] {
        game.Tap("PopupStageSelect/Start");
        game.WaitForScene(SceneType::Play);
    }));
    return figures;
}
BENCHMARK_CAPTURE(ReportFromChild, Lobby, Lobby)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorak
