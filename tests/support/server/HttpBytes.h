// HTTP as bytes on a bare connection: requests written out by hand and answers read back from what arrived by the HTTP
// library's parser, so that a test can send what no well-behaved client would, take an answer as slowly as it likes,
// and count exactly what comes back.
//
//     const FrameClient client(server.WebPort());
//     client.SendBytes("GET /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" + Render(player.Prepare("play/user/sync",
//     {}))); const std::vector<HttpAnswer> answers = ReadAnswers(ReceiveAll(client));
#pragma once

#include <boost/beast/http/fields.hpp>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/web/Api.h"
#include "support/server/ApiClient.h"
#include "support/server/FrameClient.h"

namespace vorak {

// The smallest request that the API answers.
inline constexpr std::string_view kVersionRequest = "GET /version/100 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

struct HttpAnswer {
    int status = 0;
    // The status line and the headers, each line with its CRLF.
    std::string head;
    // The headers, as the HTTP library read them.
    boost::beast::http::fields fields;
    std::string body;
    // Its body is all there, as far as its length or its chunks tell.
    bool whole = false;

    // The value of the first header of that name, in any case; empty when there is none.
    std::string Header(std::string_view name) const;
    // It says that the server closes the connection after it.
    bool Closes() const;
};

// Every answer in `received`, in order; the last may be cut short. Nothing after a part that is no answer.
std::vector<HttpAnswer> ReadAnswers(std::string_view received);

// A GET of that path with nothing more than its host.
std::string PlainGet(std::string_view path, std::string_view host = "127.0.0.1");
// The request as the game sends it: a POST of the sealed form field "p", or a GET.
std::string Render(const server::ApiRequest& request, std::string_view host = "127.0.0.1");

// What arrives next, at most `most` bytes, waiting at most `patience`; empty when the server closes the connection or
// stays silent.
std::string ReceiveSome(const FrameClient& client, std::chrono::milliseconds patience = std::chrono::seconds(3),
                        std::size_t most = 65536);
// All that arrives until the server closes the connection or stays silent for `patience`.
std::string ReceiveAll(const FrameClient& client, std::chrono::milliseconds patience = std::chrono::seconds(3));
// The next answer, once it is whole; nothing when the server closes the connection or stays silent for `patience`
// before. For a connection that has one request under way: what follows the answer is lost.
std::optional<HttpAnswer> ReceiveAnswer(const FrameClient& client,
                                        std::chrono::milliseconds patience = std::chrono::seconds(3));
// Whether the server closes the connection within `patience`. What arrives meanwhile is thrown away.
bool IsClosed(const FrameClient& client, std::chrono::milliseconds patience);

// Sends each request on a connection of its own from `origin`, and waits the origin's patience for its answer.
ApiClient::Transport OverRawHttp(int port, const FrameClient::Origin& origin);

}  // namespace vorak
