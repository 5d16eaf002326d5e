// Speaks the web API as one player, without the game around it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "server/web/Api.h"

namespace vorak {

class ApiClient {
public:
    // Gives the answer's body, or nothing when none arrived.
    using Transport = std::function<std::optional<std::string>(const server::ApiRequest&)>;

    explicit ApiClient(Transport transport) : transport_(std::move(transport)) {}
    static Transport OverHttp(int port);
    // The "inAppPaidObj" of a purchase in the desktop store.
    static std::string ReceiptFor(const std::string& inAppName, const std::string& orderId);

    // A request with a new transaction id, which can be sent any number of times. Null `params` make it a GET.
    server::ApiRequest Prepare(const std::string& path, const Json& params = {}) const;
    // The decoded answer; null when none arrived.
    Json Send(const server::ApiRequest& request);

    // These return "ret", and throw when the request fails.
    Json LogIn(const std::string& channelId = "guest");
    Json Call(const std::string& path, const Json& params = {});
    // The request's error code, 0 when it succeeded.
    server::ErrorCode Error(const std::string& path, const Json& params = {});

    std::string session;
    // As the latest successful answer gave them.
    Json global;
    Json goods;
    Json user;

private:
    Transport transport_;
};

}  // namespace vorak
