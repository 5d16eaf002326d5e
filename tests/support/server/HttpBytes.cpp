#include "support/server/HttpBytes.h"

#include <poll.h>
#include <sys/socket.h>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cctype>
#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace vorak {
namespace {

namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;

constexpr int kFirstFinalStatus = 200;

}  // namespace

std::string HttpAnswer::Header(std::string_view name) const {
    return std::string(fields[name]);
}

bool HttpAnswer::Closes() const {
    return http::token_list(fields[http::field::connection]).exists("close");
}

std::vector<HttpAnswer> ReadAnswers(std::string_view received) {
    std::vector<HttpAnswer> answers;
    while (!received.empty()) {
        http::response_parser<http::string_body> parser;
        // No limit: the library's 1.74 would refuse every body for boost::none.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        boost::beast::error_code error;
        // Without eagerness it stops after the head, which tells where the head ends.
        const std::size_t headSize = parser.put(boost::asio::buffer(received.data(), received.size()), error);
        if (error || !parser.is_header_done()) break;
        HttpAnswer& answer = answers.emplace_back();
        // Without the empty line that ends it.
        answer.head = received.substr(0, headSize - 2);
        answer.status = static_cast<int>(parser.get().result_int());
        answer.fields = parser.get().base();
        received.remove_prefix(headSize);
        parser.eager(true);
        const std::size_t bodySize = parser.is_done() || received.empty()
                                         ? 0
                                         : parser.put(boost::asio::buffer(received.data(), received.size()), error);
        answer.body = std::move(parser.get().body());
        // An answer whose body lasts until the connection ends is never whole here, since these bytes cannot tell.
        answer.whole = !error && parser.is_done();
        if (!answer.whole) break;
        received.remove_prefix(bodySize);
    }
    return answers;
}

std::string PlainGet(std::string_view path, std::string_view host) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", path, host);
}

std::string Render(const server::ApiRequest& request, std::string_view host) {
    std::string head =
        fmt::format("{} /{} HTTP/1.1\r\nHost: {}\r\nAuthorization: {}\r\nTransaction: {}\r\n",
                    request.body ? "POST" : "GET", request.path, host, request.session, request.transaction);
    if (!request.body) return head + "\r\n";
    std::string form = "p=";
    for (const char character : *request.body) {
        if (std::isalnum(static_cast<unsigned char>(character)) != 0 || std::strchr("-._~", character) != nullptr) {
            form += character;
        } else {
            form += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return fmt::format("{}Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}", head,
                       form.size(), form);
}

std::string ReceiveSome(const FrameClient& client, std::chrono::milliseconds patience, std::size_t most) {
    std::string bytes(most, '\0');
    pollfd ready{.fd = client.Descriptor(), .events = POLLIN};
    if (poll(&ready, 1, static_cast<int>(patience.count())) != 1) return "";
    const ssize_t count = recv(client.Descriptor(), bytes.data(), bytes.size(), MSG_DONTWAIT);
    bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return bytes;
}

std::string ReceiveAll(const FrameClient& client, std::chrono::milliseconds patience) {
    std::string received;
    for (std::string more = ReceiveSome(client, patience); !more.empty(); more = ReceiveSome(client, patience)) {
        received += more;
    }
    return received;
}

std::optional<HttpAnswer> ReceiveAnswer(const FrameClient& client, std::chrono::milliseconds patience) {
    std::string received;
    const auto end = Clock::now() + patience;
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        const std::string more = ReceiveSome(client, std::max(left, std::chrono::milliseconds(0)));
        if (more.empty()) return std::nullopt;
        received += more;
        std::vector<HttpAnswer> answers = ReadAnswers(received);
        // An interim answer is not the answer.
        std::erase_if(answers, [](const HttpAnswer& answer) { return answer.status < kFirstFinalStatus; });
        if (!answers.empty() && answers.front().whole) return std::move(answers.front());
    }
}

bool IsClosed(const FrameClient& client, std::chrono::milliseconds patience) {
    const auto end = Clock::now() + patience;
    while (true) {
        pollfd ready{.fd = client.Descriptor(), .events = POLLIN};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) != 1) return false;
        std::array<char, 65536> bytes{};
        const ssize_t count = recv(client.Descriptor(), bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return true;
    }
}

ApiClient::Transport OverRawHttp(int port, const FrameClient::Origin& origin) {
    return [port, origin](const server::ApiRequest& request) -> std::optional<std::string> {
        const FrameClient connection(port, origin);
        connection.SendBytes(Render(request));
        const auto answer = ReceiveAnswer(connection, origin.patience);
        if (!answer || answer->status != kFirstFinalStatus) return std::nullopt;
        return answer->body;
    };
}

}  // namespace vorak
