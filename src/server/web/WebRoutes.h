// What each request that has arrived whole is answered with: a file that every connection shares, a refusal, or the
// API, which the workers call.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "server/web/Api.h"

namespace vorak::server {

using WebRequest = boost::beast::http::request<boost::beast::http::string_body>;

struct WebAnswer {
    boost::beast::http::status status = boost::beast::http::status::ok;
    std::string_view contentType;
    // Shared, and never copied for a connection. None for an empty body.
    std::shared_ptr<const std::string> body;
};

class WebRoutes {
public:
    explicit WebRoutes(World& world, const NewAccountLimits& newAccounts = {});

    // The answer, or the call that a worker passes to `Call`. On the connections' thread only.
    std::variant<WebAnswer, ApiRequest> Route(const WebRequest& request, const boost::asio::ip::address& from);
    // Safe on any thread.
    WebAnswer Call(const ApiRequest& request);

private:
    // Each file is read once, when first asked for. A path that no file has is not kept, since the names come from
    // the clients, who could otherwise fill the memory with names of their own.
    std::shared_ptr<const std::string> File(const std::filesystem::path& path);

    Api api_;
    const std::string archive_;
    std::map<std::filesystem::path, std::shared_ptr<const std::string>> files_;
};

}  // namespace vorak::server
