/*
 * Turns a path and parameters into an encrypted request, hands it to a transport and decodes the
 * answer. Prepare and Send can be used apart, to repeat a request with the same transaction id;
 * Call and Error join them and differ in how they report failure. LogIn stores the session that
 * later requests carry, and Send refreshes the public state from answers that bring it.
 */
#include "support/server/ApiClient.h"

#include <httplib.h>

#include "foundation/SubUtil.h"

namespace vorak {

ApiClient::Transport ApiClient::OverHttp(int port) {
    return [port](const server::ApiRequest& request) -> std::optional<std::string> {
        // A new client for each request, so the transport holds no connection between calls.
        httplib::Client http("127.0.0.1", port);
        http.set_tcp_nodelay(true);
        const httplib::Headers headers{{"Authorization", request.session}, {"Transaction", request.transaction}};
        const std::string path = "/" + request.path;
        const auto result =
            request.body ? http.Post(path, headers, httplib::Params{{"p", *request.body}}) : http.Get(path, headers);
        // A failed connection and a status other than 200 look the same to the caller.
        if (!result || result->status != 200) return std::nullopt;
        return result->body;
    };
}

std::string ApiClient::ReceiptFor(const std::string& inAppName, const std::string& orderId) {
    // Serialised once and embedded as a string, because the signature covers exactly these
    // characters.
    const std::string data = Json{{"orderId", orderId}, {"productId", inAppName}}.dump();
    return Crypto::ToBase64(AsBytes(Json{{"data", data}, {"signature", Crypto::Sha256(data)}}.dump()));
}

server::ApiRequest ApiClient::Prepare(const std::string& path, const Json& params) const {
    // Null and an empty object differ here: null gives no body and so a GET, while Json::object()
    // gives a POST with encrypted "{}".
    return {.path = path,
            .body = params.is_null() ? std::nullopt : std::optional(SubUtil::EncryptToBase64(params.dump())),
            .session = session,
            .transaction = Crypto::NewGuid()};
}

Json ApiClient::Send(const server::ApiRequest& request) {
    const auto body = transport_(request);
    if (!body) return nullptr;
    Json answer = Json::parse(SubUtil::DecryptFromBase64(*body));
    // Answers without "global", such as errors, leave the last known state in place.
    if (answer.contains("global")) {
        global = answer["global"];
        goods = answer["ret"]["goods"];
        user = answer["ret"]["user"];
    }
    return answer;
}

Json ApiClient::LogIn(const std::string& channelId) {
    Json ret = Call("auth/login", {{"channel_type", 0}, {"channel_id", channelId}});
    session = ret.at("session");
    return ret;
}

Json ApiClient::Call(const std::string& path, const Json& params) {
    Json answer = Send(Prepare(path, params));
    // Also covers an answer that never arrived, since a null value contains nothing.
    if (!answer.contains("ret")) throw std::runtime_error(fmt::format("{} answered {}", path, answer.dump()));
    return answer["ret"];
}

server::ErrorCode ApiClient::Error(const std::string& path, const Json& params) {
    const Json answer = Send(Prepare(path, params));
    // With no answer at all, at() throws, so a lost request cannot pass for a success or for an
    // error code.
    return answer.contains("ret") ? server::ErrorCode{} : answer.at("err").at("type").get<server::ErrorCode>();
}

}  // namespace vorak
