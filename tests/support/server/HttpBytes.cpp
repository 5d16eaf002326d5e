#include "support/server/HttpBytes.h"

#include <poll.h>
#include <sys/socket.h>

#include <cctype>
#include <charconv>
#include <cstring>

#include "foundation/Strings.h"

namespace vorak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNoContent = 204;
constexpr int kNotModified = 304;
constexpr int kFirstFinalStatus = 200;

bool IsInAnyCase(std::string_view text, std::string_view other) {
    return std::ranges::equal(text, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Reads a chunked body that starts at `at`, and moves `at` past it. False while it is not all there.
bool ReadChunks(std::string_view received, std::size_t& at, std::string& body) {
    while (true) {
        const std::size_t lineEnd = received.find("\r\n", at);
        if (lineEnd == std::string_view::npos) return false;
        std::size_t size = 0;
        const std::string_view digits = received.substr(at, lineEnd - at);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), size, 16).ec != std::errc{}) return false;
        const std::size_t start = lineEnd + 2;
        if (size == 0) {
            // No trailers come from this server.
            at = start + 2;
            return received.size() >= at;
        }
        body += received.substr(start, size);
        if (received.size() < start + size + 2) {
            at = received.size();
            return false;
        }
        at = start + size + 2;
    }
}

}  // namespace

std::string HttpAnswer::Header(std::string_view name) const {
    for (const std::string_view line : Strings::SplitViews(head, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && IsInAnyCase(line.substr(0, colon), name)) {
            return std::string(Strings::Trim(line.substr(colon + 1)));
        }
    }
    return "";
}

bool HttpAnswer::Closes() const {
    return IsInAnyCase(Header("Connection"), "close");
}

std::vector<HttpAnswer> ReadAnswers(std::string_view received) {
    std::vector<HttpAnswer> answers;
    for (std::size_t at = 0; at < received.size() && received.substr(at).starts_with("HTTP/1.");) {
        const std::size_t headEnd = received.find("\r\n\r\n", at);
        if (headEnd == std::string_view::npos) break;
        HttpAnswer& answer = answers.emplace_back();
        answer.head = received.substr(at, headEnd + 2 - at);
        const std::size_t space = answer.head.find(' ');
        answer.status = Strings::ParseInt(answer.head.substr(space + 1, 3)).value_or(0);
        at = headEnd + 4;
        if (IsInAnyCase(answer.Header("Transfer-Encoding"), "chunked")) {
            answer.whole = ReadChunks(received, at, answer.body);
        } else if (const auto length = Strings::ParseInt(answer.Header("Content-Length"))) {
            answer.body = received.substr(at, *length);
            answer.whole = answer.body.size() == static_cast<std::size_t>(*length);
            at += answer.body.size();
        } else if (answer.status < kFirstFinalStatus || answer.status == kNoContent || answer.status == kNotModified) {
            answer.whole = true;
        } else {
            // It lasts until the connection ends, which these bytes cannot tell.
            answer.body = received.substr(at);
            at = received.size();
        }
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
