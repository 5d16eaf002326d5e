/*
 * Downloads one banner picture into the cache folder and leaves the outcome in the shared state,
 * which goes from Start to Success or Fail once the transfer has completed.
 */
#include "net/banners/NetDownloadBanner.h"

#include <filesystem>
#include <utility>

#include "net/banners/NoticeBannerManager.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace vorak {

void NetDownloadBanner::RequestCDN(const NoticeBannerData& banner, Del_Int onProgress) {
    OnProgress = std::move(onProgress);
    // Set before the transfer begins, so that a poller cannot take the previous picture's outcome
    // for this one's.
    state = State::Start;
    ProgressChanged(0);

    const std::filesystem::path path = NoticeBannerManager::LocalFolderPath();
    std::filesystem::create_directories(path);
    transfer_ = Http::Download({.url = banner.url}, path / banner.imageName, Completed, ProgressChanged);
}

void NetDownloadBanner::ProgressChanged(int percent) {
    if (OnProgress) OnProgress(percent);
}

void NetDownloadBanner::Completed(const HttpResponse& response) {
    Log::Info("NoticeBanner Download Done");
    state = response.Ok() ? State::Success : State::Fail;
    transfer_.Disconnect();
}

}  // namespace vorak
