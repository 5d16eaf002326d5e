// One web request, from its start until its answer has been dispatched.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "platform/Signal.h"

namespace vorak {

// Flags. With IgnoreLoading no spinner is shown for the request or its retries.
enum class RequestOption { None = 0, IgnoreLoading = 1, All = 0x7FFFFFFF };

struct RequestData;
// The result is the answer's "ret" object, or its "err" object; it is empty when the answer has neither.
using NetCallBack = std::function<void(const RequestData& request, const Json& result)>;

struct RequestData {
    bool ShowsLoading() const {
        return (static_cast<int>(requestOption) & static_cast<int>(RequestOption::IgnoreLoading)) == 0;
    }

    // The path below the server's address.
    std::string api;
    // The parameters; a request without them is a GET.
    std::optional<Json> data;
    // The transfer of the current attempt.
    Connection req;
    NetCallBack del;
    int errorCode = 0;
    std::string errorMsg;
    bool isGet = false;
    RequestOption requestOption = RequestOption::None;
    int retryCount = 0;
    // The same on every attempt, so that the server carries the request out only once.
    std::string transaction;
};

}  // namespace vorak
