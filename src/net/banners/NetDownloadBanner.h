// Fetches one banner picture at a time into the cache. The file appears only once it is whole. The caller polls
// `state`.
#pragma once

#include "foundation/Delegates.h"
#include "platform/Signal.h"

namespace vorak {

struct HttpResponse;
struct NoticeBannerData;

class NetDownloadBanner {
public:
    enum class State { None, Start, Fail, Success };

    static void RequestCDN(const NoticeBannerData& banner, Del_Int onProgress = {});

    static inline Del_Int OnProgress;
    static inline State state = State::None;

private:
    static void ProgressChanged(int percent);
    static void Completed(const HttpResponse& response);

    static inline Connection transfer_;
};

}  // namespace vorak
