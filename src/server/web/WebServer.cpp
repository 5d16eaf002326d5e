#include "server/web/WebServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "foundation/Strings.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace vorak::server {
namespace {

using httplib::Request;
using httplib::Response;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWorkers = 64;
constexpr int kBacklog = 512;
constexpr std::size_t kMaxBodyBytes = 8192;
// The request line and the headers. The library refuses a line of more than 8 KB anyway.
constexpr std::size_t kLongestHead = 16384;
constexpr int kMostRequestsPerConnection = 100;
constexpr int kMostUnsentInSystem = 64 * 1024;
// Most likely out of descriptors, until some connection's time runs out.
constexpr auto kAcceptRetry = 100ms;
// So that a storm of connections does not keep the others waiting.
constexpr int kMostAcceptsAtOnce = 64;
constexpr int kNotFound = 404;
constexpr int kLengthRequired = 411;
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kHeadTooLong =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void SendFile(Response& response, const std::filesystem::path& file, const char* type) {
    if (const auto contents = Files::Read(file)) {
        response.set_content(*contents, type);
    } else {
        response.status = kNotFound;
    }
}

// The size limit holds only for a plain body of announced length, and the client sends no other.
httplib::Server::HandlerResponse RefuseUnboundedBody(const Request& request, Response& response) {
    const bool bounded = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
                         (request.method == "GET" || request.has_header("Content-Length"));
    if (bounded) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kLengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

// One client's connection, closed with its last owner: the receiving thread while the client sends, a worker while
// it is answered.
struct Connection {
    explicit Connection(int socket) : socket(socket) {}
    ~Connection() {
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const int socket;
    // What has arrived and is not yet answered.
    std::string received;
    // The rest of the last answer, which the client has not yet taken. Nothing more is read until it has.
    std::string unsent;
    Clock::time_point deadline;
    int answered = 0;
    // Its last answer is sent, and what the client still sends is thrown away until it closes or its time is up.
    // Closed at once, the connection would be reset, which may destroy the answer before the client has read it.
    bool isEnding = false;
};

// What the first request of a connection's bytes needs before it can be answered.
enum class Arrival {
    Partial,
    Whole,
    // Whole as far as it can be read: the answer refuses it, and the connection ends after it, since the end of its
    // body cannot be told.
    WholeAndLast,
    TooLong,
};

// Whether `text` is `lower` in any case.
bool IsInAnyCase(std::string_view text, std::string_view lower) {
    return std::ranges::equal(text, lower,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The values of every header of that name, which must be in lower case.
std::vector<std::string_view> HeaderValues(std::string_view head, std::string_view name) {
    std::vector<std::string_view> values;
    for (const std::string_view line : Strings::SplitViews(head, '\n')) {
        if (line.find(':') == name.size() && IsInAnyCase(line.substr(0, name.size()), name)) {
            values.push_back(Strings::Trim(line.substr(name.size() + 1)));
        }
    }
    return values;
}

Arrival Inspect(std::string_view received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return received.size() > kLongestHead ? Arrival::TooLong : Arrival::Partial;
    if (headEnd > kLongestHead) return Arrival::TooLong;

    const std::string_view head = received.substr(0, headEnd + 2);
    if (!HeaderValues(head, "transfer-encoding").empty()) return Arrival::WholeAndLast;
    const std::vector<std::string_view> lengths = HeaderValues(head, "content-length");
    if (lengths.empty()) return Arrival::Whole;
    const std::optional<int> length = lengths.size() == 1 ? Strings::ParseInt(lengths[0]) : std::nullopt;
    if (!length || *length < 0) return Arrival::WholeAndLast;
    const auto bodyLength = static_cast<std::size_t>(*length);
    if (bodyLength > kMaxBodyBytes) return Arrival::WholeAndLast;
    return received.size() >= headEnd + 4 + bodyLength ? Arrival::Whole : Arrival::Partial;
}

// Takes out a request's "Expect: 100-continue", once its head has arrived: the go-ahead is given here, since the
// workers see only whole requests, and only for a body that can be taken. False when there is none.
bool TakeExpectation(std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    for (std::size_t line = received.find("\r\n") + 2; line <= headEnd;) {
        const std::size_t end = received.find("\r\n", line);
        const std::vector<std::string_view> values = HeaderValues({received.data() + line, end - line}, "expect");
        if (values.size() == 1 && IsInAnyCase(values[0], "100-continue")) {
            received.erase(line, end + 2 - line);
            return true;
        }
        line = end + 2;
    }
    return false;
}

void NameOf(int socket, bool remote, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((remote ? getpeername(socket, raw, &size) : getsockname(socket, raw, &size)) != 0) return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(raw, size, host.data(), host.size(), service.data(), service.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host.data();
    port = std::atoi(service.data());
}

// A request that has arrived whole, read from memory, and its answer. What the client does not take at once is kept
// for the receiving thread to send, so that a client that reads slowly or not at all holds no worker either.
class RequestStream final : public httplib::Stream {
public:
    explicit RequestStream(Connection& connection) : connection_(connection) {}
    // What follows the request stays for the next.
    ~RequestStream() override { connection_.received.erase(0, read_); }
    RequestStream(const RequestStream&) = delete;
    RequestStream& operator=(const RequestStream&) = delete;

    bool is_readable() const override { return read_ < connection_.received.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* ptr, size_t size) override {
        const std::size_t count = std::min(size, connection_.received.size() - read_);
        std::memcpy(ptr, connection_.received.data() + read_, count);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        std::size_t written = 0;
        while (connection_.unsent.empty() && written < size) {
            const ssize_t sent = send(connection_.socket, ptr + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) {
                written += static_cast<std::size_t>(sent);
            } else if (sent < 0 && errno == EINTR) {
                continue;
            } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            } else {
                return -1;
            }
        }
        connection_.unsent.append(ptr + written, size - written);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        NameOf(connection_.socket, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        NameOf(connection_.socket, false, ip, port);
    }
    socket_t socket() const override { return connection_.socket; }

private:
    Connection& connection_;
    std::size_t read_ = 0;
};

}  // namespace

WebDeadlines WebDeadlines::FromSettings() {
    const auto seconds = [](std::string_view path) { return std::chrono::seconds(Settings::GetInt(path)); };
    return {.idle = seconds("server.webIdleSeconds"), .request = seconds("server.webRequestSeconds")};
}

// The library's routing, for requests that have arrived whole.
class WebServer::Router : public httplib::Server {
public:
    // False when the answer could not be sent. `closed` tells whether the client asked to close afterwards.
    bool Answer(httplib::Stream& stream, bool last, bool& closed) {
        return process_request(stream, last, closed, nullptr);
    }
};

// Accepts the connections and receives their requests, each whole and within its time, on one thread, and has the
// workers answer them. Between requests a connection comes back here, so that it holds no worker while it idles.
class WebServer::Doorway {
public:
    Doorway(Router& router, const std::string& address, int port, const WebDeadlines& deadlines)
        : router_(router), deadlines_(deadlines), listening_(Listen(address, port)) {
        Watch(wake_);
        Watch(listening_);
        thread_ = std::thread([this] { Run(); });
    }

    ~Doorway() {
        stopping_ = true;
        Wake();
        thread_.join();
        workers_.shutdown();
        waiting_.clear();
        returned_.clear();
        for (const int descriptor : {listening_, epoll_, wake_}) close(descriptor);
    }
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;

    int Port() const {
        std::string ip;
        int port = 0;
        NameOf(listening_, false, ip, port);
        return port;
    }

private:
    static int Listen(const std::string& address, int port) {
        int listening = -1;
        const auto fail = [&](const char* reason) {
            if (listening >= 0) close(listening);
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, reason));
        };
        addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
            fail("the address is not available");
        }
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
        listening = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listening < 0) fail("the address is not available");
        // Without SO_REUSEPORT, so that two servers cannot share a port without either noticing.
        const int yes = 1;
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listening, found->ai_addr, found->ai_addrlen) != 0) {
            fail(errno == EADDRINUSE ? "the port is in use" : "the address is not available");
        }
        if (listen(listening, kBacklog) != 0) fail("the port is in use");
        return listening;
    }

    static constexpr std::uint32_t kReading = EPOLLIN | EPOLLRDHUP;
    static constexpr std::uint32_t kWriting = EPOLLOUT;

    void Watch(int descriptor, std::uint32_t events = EPOLLIN, int operation = EPOLL_CTL_ADD) const {
        epoll_event event{.events = events, .data = {.fd = descriptor}};
        epoll_ctl(epoll_, operation, descriptor, &event);
    }

    void Wake() const {
        const std::uint64_t one = 1;
        (void)!::write(wake_, &one, sizeof one);
    }

    void Run() {
        std::array<epoll_event, 256> events{};
        while (!stopping_) {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextDeadline_ - Clock::now());
            const int count = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                                         static_cast<int>(std::clamp(wait, 0ms, 1000ms).count()));
            const auto now = Clock::now();
            for (int index = 0; index < count; ++index) {
                const int descriptor = events[index].data.fd;
                if (descriptor == listening_) {
                    Accept(now);
                } else if (descriptor == wake_) {
                    TakeBack(now);
                } else {
                    Ready(descriptor, now);
                }
            }
            if (now >= nextDeadline_) Sweep(now);
        }
    }

    void Expect(Connection& connection, Clock::time_point deadline) {
        connection.deadline = deadline;
        nextDeadline_ = std::min(nextDeadline_, deadline);
    }

    void Accept(Clock::time_point now) {
        for (int accepted = 0; accepted < kMostAcceptsAtOnce; ++accepted) {
            const int socket = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) return;
                epoll_event paused{.events = 0, .data = {.fd = listening_}};
                epoll_ctl(epoll_, EPOLL_CTL_MOD, listening_, &paused);
                acceptPaused_ = true;
                nextDeadline_ = std::min(nextDeadline_, acceptResumes_ = now + kAcceptRetry);
                return;
            }
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            // Little of an answer waits unsent in the system, so that the rest waits here, where each step that the
            // client takes can be seen.
            setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kMostUnsentInSystem, sizeof kMostUnsentInSystem);
            auto& connection = waiting_[socket] = std::make_unique<Connection>(socket);
            Expect(*connection, now + deadlines_.idle);
            Watch(socket, kReading);
        }
    }

    using Entry = std::map<int, std::unique_ptr<Connection>>::iterator;

    void Ready(int socket, Clock::time_point now) {
        const auto entry = waiting_.find(socket);
        if (entry == waiting_.end()) return;
        entry->second->unsent.empty() ? Receive(entry, now) : Flush(entry, now);
    }

    void Receive(Entry entry, Clock::time_point now) {
        Connection& connection = *entry->second;
        const int socket = connection.socket;
        std::array<char, 16384> buffer{};
        const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (count <= 0) {
            waiting_.erase(entry);
            return;
        }
        if (connection.isEnding) return;
        if (connection.received.empty()) Expect(connection, now + deadlines_.request);
        connection.received.append(buffer.data(), static_cast<std::size_t>(count));
        Dispatch(entry);
    }

    void Dispatch(Entry entry) {
        Connection& connection = *entry->second;
        const Arrival arrival = Inspect(connection.received);
        if (arrival == Arrival::Partial) {
            if (TakeExpectation(connection.received)) {
                (void)!send(connection.socket, kGoAhead.data(), kGoAhead.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            return;
        }
        if (arrival == Arrival::TooLong) {
            (void)!send(connection.socket, kHeadTooLong.data(), kHeadTooLong.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            End(connection);
            return Expect(connection, Clock::now() + deadlines_.request);
        }
        // A body that the answer refuses is not asked for.
        if (arrival == Arrival::WholeAndLast) TakeExpectation(connection.received);
        epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.socket, nullptr);
        // The pool takes only what can be copied.
        Connection* handed = entry->second.release();
        waiting_.erase(entry);
        workers_.enqueue([this, handed, last = arrival == Arrival::WholeAndLast] {
            Answer(std::unique_ptr<Connection>(handed), last);
        });
    }

    // On a worker.
    void Answer(std::unique_ptr<Connection> connection, bool last) {
        last = last || ++connection->answered >= kMostRequestsPerConnection;
        bool closed = false;
        bool answered = false;
        {
            RequestStream stream(*connection);
            answered = router_.Answer(stream, last, closed);
        }
        if (!answered || stopping_) return;
        if (closed || last) End(*connection);
        {
            const std::scoped_lock lock(returnedMutex_);
            returned_.push_back(std::move(connection));
        }
        Wake();
    }

    // After what is left of its answer.
    static void End(Connection& connection) {
        connection.isEnding = true;
        connection.received.clear();
        if (connection.unsent.empty()) shutdown(connection.socket, SHUT_WR);
    }

    void TakeBack(Clock::time_point now) {
        std::uint64_t count = 0;
        (void)!::read(wake_, &count, sizeof count);
        std::vector<std::unique_ptr<Connection>> returned;
        {
            const std::scoped_lock lock(returnedMutex_);
            returned.swap(returned_);
        }
        for (auto& connection : returned) {
            const int socket = connection->socket;
            const auto entry = waiting_.emplace(socket, std::move(connection)).first;
            if (entry->second->unsent.empty()) {
                Watch(socket, kReading);
                Resume(entry, now);
            } else {
                // The client must take each part of the rest in the time that it has to send a request.
                Watch(socket, kWriting);
                Expect(*entry->second, now + deadlines_.request);
            }
        }
    }

    // Sends what the client is ready to take of the rest of its answer.
    void Flush(Entry entry, Clock::time_point now) {
        Connection& connection = *entry->second;
        while (!connection.unsent.empty()) {
            const ssize_t sent = send(connection.socket, connection.unsent.data(), connection.unsent.size(),
                                      MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) {
                connection.unsent.erase(0, static_cast<std::size_t>(sent));
                // A slow network may take long for all of it, but not for each step.
                Expect(connection, now + deadlines_.request);
            } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;
            } else if (sent == 0 || errno != EINTR) {
                waiting_.erase(entry);
                return;
            }
        }
        if (connection.isEnding) shutdown(connection.socket, SHUT_WR);
        Watch(connection.socket, kReading, EPOLL_CTL_MOD);
        Resume(entry, now);
    }

    // Waits for the next request, which may have come with the last.
    void Resume(Entry entry, Clock::time_point now) {
        Connection& connection = *entry->second;
        Expect(connection, now + (connection.received.empty() ? deadlines_.idle : deadlines_.request));
        if (!connection.received.empty()) Dispatch(entry);
    }

    void Sweep(Clock::time_point now) {
        nextDeadline_ = Clock::time_point::max();
        if (acceptPaused_) {
            if (now >= acceptResumes_) {
                epoll_event resumed{.events = EPOLLIN, .data = {.fd = listening_}};
                epoll_ctl(epoll_, EPOLL_CTL_MOD, listening_, &resumed);
                acceptPaused_ = false;
            } else {
                nextDeadline_ = acceptResumes_;
            }
        }
        std::erase_if(waiting_, [now](const auto& entry) { return entry.second->deadline <= now; });
        for (const auto& [socket, connection] : waiting_) nextDeadline_ = std::min(nextDeadline_, connection->deadline);
    }

    Router& router_;
    const WebDeadlines deadlines_;
    // First, since it may fail.
    const int listening_;
    const int epoll_ = epoll_create1(EPOLL_CLOEXEC);
    const int wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> stopping_ = false;

    // These belong to the receiving thread.
    std::map<int, std::unique_ptr<Connection>> waiting_;
    Clock::time_point nextDeadline_ = Clock::time_point::max();
    bool acceptPaused_ = false;
    Clock::time_point acceptResumes_;

    // Connections that a worker has answered and that stay open.
    std::mutex returnedMutex_;
    std::vector<std::unique_ptr<Connection>> returned_;

    httplib::ThreadPool workers_{kWorkers};
    std::thread thread_;
};

WebServer::WebServer(World& world, const std::string& address, int port, const WebDeadlines& deadlines)
    : api_(world), router_(std::make_unique<Router>()) {
    router_->set_payload_max_length(kMaxBodyBytes);
    router_->set_pre_routing_handler(RefuseUnboundedBody);
    Route(world.GetCatalogue().tableVersion);
    doorway_ = std::make_unique<Doorway>(*router_, address, port, deadlines);
}

WebServer::~WebServer() = default;

int WebServer::Port() const {
    return doorway_->Port();
}

void WebServer::Route(int tableVersion) {
    router_->Get(fmt::format(R"((/\w+)?/csv_{}\.zip)", tableVersion), [](const Request&, Response& response) {
        SendFile(response, Paths::Baked() / "tables" / "csv.zip", "application/zip");
    });
    router_->Get(R"(/Image/(\w+\.png))", [](const Request& request, Response& response) {
        SendFile(response, Paths::Baked() / "2_Texture" / "Server" / request.matches[1].str(), "image/png");
    });

    const auto call = [this](const Request& request, Response& response) {
        const auto answer = api_.Answer({
            .path = request.matches[1],
            .body = request.method == "POST" ? std::optional(request.get_param_value("p")) : std::nullopt,
            .session = request.get_header_value("Authorization"),
            .transaction = request.get_header_value("Transaction"),
            .origin = "http://" + request.get_header_value("Host"),
        });
        if (answer) {
            response.set_content(*answer, "text/plain");
        } else {
            response.status = kNotFound;
        }
    };
    constexpr const char* kApiPath = R"(/([\w/]{1,80}))";
    router_->Get(kApiPath, call).Post(kApiPath, call);
}

}  // namespace vorak::server
