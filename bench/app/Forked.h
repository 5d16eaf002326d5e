// Drivers, fonts and the stores load once in a process, so each of these benchmarks measures in a process of its own.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/Files.h"
#include "platform/Json.h"
#include "support/app/Game.h"

namespace vorak {

using Figures = std::map<std::string, double>;

inline void ReportFromChild(benchmark::State& state, const std::function<Figures()>& measure) {
    const TempFolder folder;
    for ([[maybe_unused]] auto _ : state) {
        ChildRun run([&] { Files::Write(folder / "figures", Json(measure()).dump()); });
        if (!run.Succeeded()) return state.SkipWithError("the run failed");
    }
    for (const auto& [name, value] : Json::parse(Files::Read(folder / "figures").value()).get<Figures>()) {
        state.counters[name] = value;
    }
}

}  // namespace vorak
