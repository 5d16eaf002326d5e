#include "server/web/WebFraming.h"

namespace vorak::server {
namespace {

namespace http = boost::beast::http;

constexpr int kHttp10 = 10;
constexpr int kHttp11 = 11;

}  // namespace

std::optional<std::size_t> EmptyLineAt(std::string_view bytes) {
    if (bytes.starts_with('\n')) return 1;
    if (bytes.starts_with("\r\n")) return 2;
    if (bytes.empty() || bytes == "\r") return std::nullopt;
    return 0;
}

void LimitWebRequest(WebRequestParser& parser) {
    parser.header_limit(kLongestWebHead);
    parser.body_limit(kMostWebBodyBytes);
}

std::optional<http::status> WhyRefused(const WebRequestParser& parser) {
    const auto& request = parser.get();
    if (request.version() != kHttp10 && request.version() != kHttp11) return http::status::http_version_not_supported;
    // HTTP/1.1 names the host of every request once; an HTTP/1.0 client may leave it out.
    const std::size_t hosts = request.count(http::field::host);
    if (hosts > 1 || (hosts == 0 && request.version() == kHttp11)) return http::status::bad_request;
    const bool isPost = request.method() == http::verb::post;
    if (!isPost && request.method() != http::verb::get) return http::status::method_not_allowed;
    // The game sends only bodies of announced length.
    if (request.count(http::field::transfer_encoding) > 0) return http::status::length_required;
    if (request.count(http::field::content_encoding) > 0) return http::status::unsupported_media_type;
    if (isPost && !parser.content_length()) return http::status::length_required;
    return std::nullopt;
}

}  // namespace vorak::server
