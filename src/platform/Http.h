// The HTTP client. Transfers advance, and their callbacks run, when the main thread is pumped; never inside the call
// that starts them.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Signal.h"

namespace vorak {

struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    Fields headers;
    Fields form;  // POSTed URL-encoded; a request without fields is a GET
    // The transfer fails when nothing moves for this long. Zero stands for the setting "network.stallSeconds".
    std::chrono::milliseconds stallTimeout{0};
    // The transfer fails once its body passes this many bytes. Zero sets no limit.
    std::uint64_t maxBytes = 0;
};

struct HttpResponse {
    int status = 0;     // 0 when no answer came
    std::string body;   // empty for a download
    std::string error;  // empty on success; a status of 400 or more is an error too

    bool Ok() const { return error.empty(); }
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using Progress = std::function<void(int percent)>;

    // The transfer lives as long as the returned connection: dropping that cancels it without a callback.
    static Connection Send(const HttpRequest& request, Completion onDone);
    // As Send, with the body going to `file`, which appears only once it is complete.
    static Connection Download(const HttpRequest& request, const std::filesystem::path& file, Completion onDone,
                               Progress onProgress = {});

    static std::string Escape(std::string_view text);

    // Whether transfers started from now on hold a virtual clock still. Tests of time-outs turn it off.
    static inline bool holdsClock = true;
};

}  // namespace vorak
