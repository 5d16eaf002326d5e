#include "server/web/WebFraming.h"

#include <algorithm>
#include <cctype>

namespace vorak::server {
namespace {

namespace http = boost::beast::http;

constexpr int kHttp10 = 10;
constexpr int kHttp11 = 11;

bool IsDigit(char letter) {
    return std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

// A letter of a host's name, or of an address in brackets when `inBrackets`.
bool IsHostLetter(char letter, bool inBrackets) {
    constexpr std::string_view kMarks = "-._~%!$&'()*+,;=";
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || kMarks.find(letter) != std::string_view::npos ||
           (inBrackets && letter == ':');
}

// A name or an address, then perhaps a port: what a Host field may hold, so that a path, a login or a second host
// written into it is refused.
bool IsHostAndPort(std::string_view value) {
    std::string_view port;
    if (value.starts_with('[')) {
        const std::size_t end = value.find(']');
        if (end == std::string_view::npos) return false;
        const std::string_view address = value.substr(1, end - 1);
        if (!std::ranges::all_of(address, [](char letter) { return IsHostLetter(letter, true); })) return false;
        port = value.substr(end + 1);
    } else {
        const std::size_t colon = value.find(':');
        const std::string_view name = value.substr(0, colon);
        if (!std::ranges::all_of(name, [](char letter) { return IsHostLetter(letter, false); })) return false;
        port = colon == std::string_view::npos ? std::string_view{} : value.substr(colon);
    }
    return port.empty() || (port.starts_with(':') && std::ranges::all_of(port.substr(1), IsDigit));
}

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
    if (hosts == 1 && !IsHostAndPort(request[http::field::host])) return http::status::bad_request;
    const bool isPost = request.method() == http::verb::post;
    if (!isPost && request.method() != http::verb::get) return http::status::method_not_allowed;
    // The game sends only bodies of announced length.
    if (request.count(http::field::transfer_encoding) > 0) return http::status::length_required;
    if (request.count(http::field::content_encoding) > 0) return http::status::unsupported_media_type;
    if (isPost && !parser.content_length()) return http::status::length_required;
    return std::nullopt;
}

}  // namespace vorak::server
