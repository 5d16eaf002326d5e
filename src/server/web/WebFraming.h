// How the web server reads a request: the HTTP library's parser, with this server's limits, and what it refuses once
// the head has arrived.
#pragma once

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorak::server {

using WebRequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

// The request line and the headers.
constexpr std::uint32_t kLongestWebHead = 16384;
constexpr std::uint64_t kMostWebBodyBytes = 8192;
// HTTP lets a client send an empty line before a request, as some do after a body; a few are let through.
constexpr int kMostEmptyLinesBeforeARequest = 4;

// The length of the empty line, CRLF or a bare LF, that `bytes` start with: 0 when they start otherwise, nothing while
// they may yet start one.
std::optional<std::size_t> EmptyLineAt(std::string_view bytes);

// A parser for the next request.
void LimitWebRequest(WebRequestParser& parser);

// Why a request whose head has arrived is refused, if it is.
std::optional<boost::beast::http::status> WhyRefused(const WebRequestParser& parser);

}  // namespace vorak::server
