#include "server/web/WebServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <cstring>
#include <thread>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "server/web/WebConnection.h"
#include "server/web/WebFraming.h"

namespace vorak::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr int kWorkers = 64;
constexpr int kBacklog = 4096;
// Little of an answer waits unsent in the system, so that the rest waits here.
constexpr int kMostUnsentInSystem = 64 * 1024;
constexpr auto kAcceptRetry = 100ms;
// Before the other connections have their turn again.
constexpr int kAcceptedAtOnce = 8;
constexpr int kMostWaitingToBeTurnedAway = 128;
// What the real-time servers and the database keep of the open files at least.
constexpr int kFilesKeptBack = 256;
// However slowly the last clients take their answers, the stop ends then.
constexpr auto kLongestStop = 60s;
constexpr std::string_view kBusy = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Of the files that this process may open, what the web may have, leaving the rest to the others.
int ConnectionsThatFit(int wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    const auto open = static_cast<int>(std::min<rlim_t>(files.rlim_cur, std::numeric_limits<int>::max()));
    return std::clamp(open - std::max(kFilesKeptBack, open / 4), 1, wanted);
}

tcp::endpoint PeerOf(const sockaddr_storage& address, socklen_t size) {
    tcp::endpoint endpoint;
    const std::size_t length = std::min<std::size_t>(size, endpoint.capacity());
    std::memcpy(endpoint.data(), &address, length);
    endpoint.resize(length);
    return endpoint;
}

}  // namespace

WebLimits WebLimits::FromSettings() {
    const auto seconds = [](std::string_view path) { return std::chrono::seconds(Settings::GetInt(path)); };
    return {.idle = seconds("server.webIdleSeconds"),
            .request = seconds("server.webRequestSeconds"),
            .send = seconds("server.webSendSeconds"),
            .connections = Settings::GetInt("server.webConnections"),
            .connectionsPerAddress = Settings::GetInt("server.webConnectionsPerAddress"),
            .newAccounts = {.atOnce = Settings::GetInt("server.newAccountsAtOnce"),
                            .every = seconds("server.newAccountSeconds")}};
}

// Accepts the connections, on the one thread that runs them all.
class WebServer::Door {
public:
    Door(World& world, ListeningPort port, const WebLimits& limits)
        : routes_(world, limits.newAccounts),
          admission_(ConnectionsThatFit(limits.connections), limits.connectionsPerAddress),
          hall_{.limits = limits, .routes = routes_, .workers = workers_, .admission = admission_},
          acceptor_(std::move(port).ServeOn(io_)),
          port_(acceptor_.local_endpoint().port()) {
        Accept();
        thread_ = std::thread([this] { Run(); });
    }

    ~Door() {
        asio::post(io_, [this] { Stop(); });
        thread_.join();
        workers_.join();
        turningAway_.join();
    }
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

    int Port() const { return port_; }

private:
    // Until the stop has ended every connection.
    void Run() {
        for (;;) {
            try {
                io_.run();
                return;
            } catch (const std::exception& error) {
                Log::Error(fmt::format("the web server: {}", error.what()));
            }
        }
    }

    // Takes the connections straight from the system: one turned away is never handed to the library's reactor,
    // which would cost two more calls to the system for each.
    void Accept() {
        error_code ignored;
        if (!acceptor_.non_blocking()) (void)acceptor_.non_blocking(true, ignored);
        acceptor_.async_wait(tcp::acceptor::wait_read, [this](error_code error) {
            if (hall_.isStopping || error == asio::error::operation_aborted) return;
            if (error) return Retry();
            TakeWaiting();
        });
    }

    // A few at a time, so that a flood of connections keeps the others from their turn no longer than that.
    void TakeWaiting() {
        for (int taken = 0; taken < kAcceptedAtOnce; ++taken) {
            sockaddr_storage remote{};
            socklen_t size = sizeof remote;
            const int descriptor = accept4(acceptor_.native_handle(), reinterpret_cast<sockaddr*>(&remote), &size,
                                           SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (descriptor < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) return Retry();
                // Gone before it was taken.
                if (errno == ECONNABORTED || errno == EINTR) continue;
                // Nothing more waits.
                return Accept();
            }
            // One that cannot be admitted leaves the door open to the others.
            try {
                Admit(descriptor, PeerOf(remote, size));
            } catch (const std::exception& failure) {
                Log::Error(fmt::format("the web server could not admit a connection: {}", failure.what()));
            }
        }
        asio::post(io_, [this] {
            if (!hall_.isStopping) TakeWaiting();
        });
    }

    // Most likely out of descriptors, until some connection's time runs out.
    void Retry() {
        retry_.expires_after(kAcceptRetry);
        retry_.async_wait([this](error_code error) {
            if (!error && !hall_.isStopping) Accept();
        });
    }

    // Closes the descriptor unless a connection has it, whatever happens.
    void Admit(int descriptor, const tcp::endpoint& from) {
        bool admitted = false;
        try {
            admitted = admission_.Admit(from.address());
        } catch (...) {
            close(descriptor);
            throw;
        }
        if (!admitted) return HandOff(descriptor);
        // A connection that never came to be counts itself out by a place of its own.
        const auto leave = [&] {
            WebAdmission::Place never;
            admission_.Leave(never, from.address());
        };
        tcp::socket socket(io_);
        error_code error;
        (void)socket.assign(from.protocol(), descriptor, error);
        if (error) {
            close(descriptor);
            return leave();
        }
        (void)socket.set_option(tcp::no_delay(true), error);
        setsockopt(descriptor, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kMostUnsentInSystem, sizeof kMostUnsentInSystem);
        std::shared_ptr<WebConnection> connection;
        try {
            connection = std::make_shared<WebConnection>(std::move(socket), from.address(), hall_);
        } catch (...) {
            leave();
            throw;
        }
        connection->Start();
    }

    // To a thread of its own, which does most of the work in the system's network stack: under a flood of connections
    // that come back as soon as they are turned away, the door takes nearly twice as many from the backlog. A few at
    // most wait for it, since each holds an open file.
    void HandOff(int descriptor) {
        if (waitingToBeTurnedAway_ >= kMostWaitingToBeTurnedAway) return TurnAway(descriptor);
        ++waitingToBeTurnedAway_;
        try {
            asio::post(turningAway_, [this, descriptor] {
                TurnAway(descriptor);
                --waitingToBeTurnedAway_;
            });
        } catch (const std::bad_alloc&) {
            --waitingToBeTurnedAway_;
            TurnAway(descriptor);
        }
    }

    // Tells it once, without waiting, that there is no room. What it has sent already is taken first, since closing
    // with bytes unread would reset the connection, and the answer with it; but no more than a request may hold, so
    // that a client that keeps sending cannot keep the others waiting.
    static void TurnAway(int descriptor) {
        std::array<char, 4096> request{};
        for (std::size_t taken = 0; taken < kLongestWebHead + kMostWebBodyBytes;) {
            const ssize_t count = recv(descriptor, request.data(), request.size(), MSG_DONTWAIT);
            if (count <= 0) break;
            taken += static_cast<std::size_t>(count);
            if (static_cast<std::size_t>(count) < request.size()) break;
        }
        // Held back for the end, so that the answer and the end go in one segment: under a flood of connections
        // this is most of what the door does.
        (void)!send(descriptor, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT | MSG_MORE);
        shutdown(descriptor, SHUT_WR);
        close(descriptor);
    }

    void Stop() {
        hall_.isStopping = true;
        error_code ignored;
        (void)acceptor_.close(ignored);
        retry_.cancel();
        hall_.whenAllClosed = [this] { last_.cancel(); };
        for (WebConnection* connection : std::vector(hall_.open.begin(), hall_.open.end())) connection->Stop();
        if (hall_.open.empty()) return;
        last_.expires_after(kLongestStop);
        last_.async_wait([this](error_code error) {
            if (error) return;
            for (WebConnection* connection : std::vector(hall_.open.begin(), hall_.open.end())) connection->Close();
        });
    }

    asio::thread_pool workers_{kWorkers};
    asio::thread_pool turningAway_{1};
    std::atomic<int> waitingToBeTurnedAway_ = 0;
    WebRoutes routes_;
    WebAdmission admission_;
    WebHall hall_;
    // Last of what the connections use, so that it goes first.
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    const int port_;
    asio::steady_timer retry_{io_};
    asio::steady_timer last_{io_};
    std::thread thread_;
};

ListeningPort WebServer::Listen(const std::string& address, int port) {
    return {address, port, kBacklog};
}

WebServer::WebServer(World& world, ListeningPort port, const WebLimits& limits)
    : door_(std::make_unique<Door>(world, std::move(port), limits)) {}

WebServer::~WebServer() = default;

int WebServer::Port() const {
    return door_->Port();
}

}  // namespace vorak::server
