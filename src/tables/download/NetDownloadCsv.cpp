#include "tables/download/NetDownloadCsv.h"

#include <fmt/format.h>

#include "foundation/BuildSetting.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace vorak {
namespace {

Connection download;

}  // namespace

void NetDownloadCsv::RequestCDN(int version, Del_Int onProgress) {
    download.Disconnect();
    OnProgress = std::move(onProgress);
    state = State::Start;
    ProgressChanged(0);
    if (const std::string folder = BuildSetting::DownloadFolder(); !folder.empty()) {
        api = BuildSetting::DownloadHost() + folder;
    }

    // A folder that cannot be made shows as a download that cannot be written.
    std::error_code ignored;
    std::filesystem::remove_all(Path(), ignored);
    std::filesystem::create_directories(Path(), ignored);
    // An archive larger than its tables may unpack to is damaged, and is not written to the disk at all.
    const HttpRequest request{.url = fmt::format("{}/csv_{}.zip", api, version),
                              .maxBytes = static_cast<std::uint64_t>(Settings::GetInt("tables.unpackLimitBytes"))};
    download = Http::Download(request, ArchivePath(), Completed, ProgressChanged);
}

std::filesystem::path NetDownloadCsv::Path() {
    return Paths::Data() / "CsvFiles";
}

void NetDownloadCsv::ProgressChanged(int percent) {
    if (OnProgress) OnProgress(percent);
}

void NetDownloadCsv::Completed(const HttpResponse& response) {
    if (!response.Ok()) Log::Warning("The tables could not be downloaded: " + response.error);
    state = response.Ok() ? State::Success : State::Fail;
}

}  // namespace vorak
