// The cost of a frame outside the rasteriser: stepping the engine and making the frame's triangles.
// Target: at most 1 ms for 2,000 nodes, 500 tweens and 100 labels.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/render/ScenePainter.h"
#include "engine/templates/Templates.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Text.h"

namespace vorak {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr int kMovingIconsPerCell = 5;

// A hundred cells of twenty nodes: a sliced frame, a label and eighteen icons.
Node* MakeBusyScreen() {
    return Templates::InstantiateText(R"(
        <Grid columns="5" cell="140 62"><Repeat count="100">
          <Image sprite="btn_blue" size="140 62">
            <Repeat count="18"><Image sprite="icon_star" size="20"/></Repeat>
            <Text text="Level {n}" anchor="fill" outline="2"/>
          </Image>
        </Repeat></Grid>)");
}

void MeasureFrames(benchmark::State& state, Engine& engine) {
    ScenePainter painter;
    const auto frame = [&] {
        engine.Step(kFrameSeconds);
        return painter.PaintScene().Batches().size();
    };
    frame();
    const std::size_t layouts = TextBlock::count;
    for (auto _ : state) benchmark::DoNotOptimize(frame());
    state.counters["draw_calls"] = static_cast<double>(frame());
    state.counters["text_layouts"] = static_cast<double>(TextBlock::count - layouts);
}

void BusyFrame(benchmark::State& state) {
    Engine engine;
    for (const Node* cell : MakeBusyScreen()->Children()) {
        for (int i = 0; i < kMovingIconsPerCell; ++i) {
            Tweens::LocalMoveX(cell->Child(i), 50, 1).SetLoops(-1, LoopType::Yoyo);
        }
    }
    MeasureFrames(state, engine);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

void HiddenScreen(benchmark::State& state) {
    Engine engine;
    MakeBusyScreen()->SetActive(false);
    MeasureFrames(state, engine);
}
BENCHMARK(HiddenScreen)->Unit(benchmark::kMicrosecond);

void EmptyScene(benchmark::State& state) {
    Engine engine;
    MeasureFrames(state, engine);
}
BENCHMARK(EmptyScene)->Unit(benchmark::kMicrosecond);

// Laying out and rasterising, as a counting number does every frame.
void ChangingLabel(benchmark::State& state) {
    Engine engine;
    ScenePainter painter;
    auto* label = Templates::InstantiateText(R"(<Text size="300 50" outline="3"/>)")->As<Text>();
    int gold = 100000;
    for (auto _ : state) {
        label->SetText(std::to_string(++gold));
        painter.PaintScene();
    }
}
BENCHMARK(ChangingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorak
