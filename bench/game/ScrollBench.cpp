// Scrolling must cost the same however long the list is.
#include <benchmark/benchmark.h>

#include "engine/widgets/ScrollView.h"
#include "support/ui/NumberList.h"
#include "support/ui/TestUi.h"

namespace vorak {
namespace {

// One frame of a fast scroll, to and fro in the middle of the list.
void ScrollList(benchmark::State& state) {
    constexpr float kStep = 60;
    constexpr int kFramesEachWay = 60;
    TestUi ui;
    const auto* list = NumberList::Make(static_cast<int>(state.range(0)), R"(height="1000")");
    auto* view = list->GetNode()->As<ScrollView>();
    view->SetVerticalPosition(0.5f);
    ui.Step();

    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        const float step = frame++ / kFramesEachWay % 2 == 0 ? kStep : -kStep;
        view->Content()->SetAnchoredPosition(view->Content()->AnchoredPosition() + Vec2{0, step});
        ui.Step();
    }
    state.counters["cells"] = view->Content()->ChildCount();
}
BENCHMARK(ScrollList)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorak
