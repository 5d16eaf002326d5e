// The table load at the game's start, from unpacking to the cross-check. The target is 60 ms.
#include <benchmark/benchmark.h>

#include "foundation/BuildSetting.h"
#include "foundation/SubUtil.h"
#include "support/platform/TempDataFolder.h"
#include "tables/CsvManager.h"
#include "tables/download/NetDownloadCsv.h"
#include "tables/download/TableArchive.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

void LoadDownloadedTables(benchmark::State& state) {
    const TempDataFolder data;
    std::filesystem::create_directories(NetDownloadCsv::Path());
    // Packed once before the timed loop, so making the archive is not part of the measured load.
    Zip::Write(NetDownloadCsv::ArchivePath(), TableArchive::Entries(CsvManager::BuiltInFolder()));
    // This setting is static and outlasts the benchmark, so the old value is kept here and put
    // back after the loop.
    const bool wasLocal = std::exchange(BuildSetting::isUseLocalCsv, false);
    for ([[maybe_unused]] auto _ : state) {
        LanguageCsv::Reset();
        LanguageCsv::SetData(CsvManager::kBuiltInLanguage);
        CsvManager::LoadCsv();
    }
    BuildSetting::isUseLocalCsv = wasLocal;
    if (SubUtil::m_isError) state.SkipWithError("the tables have errors");
}
// Wall-clock time also counts waiting and work on other threads, which the main thread's CPU time
// would leave out.
BENCHMARK(LoadDownloadedTables)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vorak
