#include "server/web/WebServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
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
#include "server/web/WebWaitingLine.h"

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
// Before the door looks whether it is to close.
constexpr int kTakenAtOnce = 64;
// As many as the system's backlog, where the files allow.
constexpr int kMostInLine = kBacklog;
constexpr int kMostWaitingToBeTurnedAway = 128;
// What the real-time servers and the database keep of the open files at least.
constexpr int kFilesKeptBack = 256;
// However slowly the last clients take their answers, the stop ends then.
constexpr auto kLongestStop = 60s;
constexpr std::string_view kBusy = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Of the files that this process may open, what the web may have for its places and for those that wait at the door,
// leaving the rest to the others.
struct DoorRoom {
    int places = 0;
    int waiting = 0;
};

DoorRoom RoomThatFits(int wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return {.places = wanted, .waiting = kMostInLine};
    }
    const auto open = static_cast<int>(std::min<rlim_t>(files.rlim_cur, std::numeric_limits<int>::max()));
    const int keptBack = std::max(kFilesKeptBack, open / 4);
    return {
        .places = std::clamp(open - keptBack, 1, wanted),
        .waiting = std::clamp(keptBack - kFilesKeptBack - kMostWaitingToBeTurnedAway, kAcceptedAtOnce, kMostInLine)};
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

// Takes the connections from the system on a thread of its own, and admits them, each address in its turn, on the one
// thread that runs them all.
class WebServer::Door {
public:
    Door(World& world, ListeningPort port, const WebLimits& limits)
        : room_(RoomThatFits(limits.connections)),
          routes_(world, limits.newAccounts),
          admission_(room_.places, limits.connectionsPerAddress),
          hall_{.limits = limits, .routes = routes_, .workers = workers_, .admission = admission_},
          line_(room_.waiting),
          acceptor_(std::move(port).ServeOn(doorIo_)),
          port_(acceptor_.local_endpoint().port()) {
        // Each connection has them from the listening socket, which spares two calls to the system for each.
        error_code ignored;
        (void)acceptor_.set_option(tcp::no_delay(true), ignored);
        setsockopt(acceptor_.native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kMostUnsentInSystem,
                   sizeof kMostUnsentInSystem);
        Accept();
        doorThread_ = std::thread([this] { Run(doorIo_); });
        thread_ = std::thread([this] { Run(io_); });
    }

    ~Door() {
        asio::post(doorIo_, [this] { Close(); });
        doorThread_.join();
        asio::post(io_, [this] { Stop(); });
        thread_.join();
        workers_.join();
        turningAway_.join();
    }
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

    int Port() const { return port_; }

private:
    // Until the door is closed, or the stop has ended every connection.
    static void Run(asio::io_context& io) {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception& error) {
                Log::Error(fmt::format("the web server: {}", error.what()));
            }
        }
    }

    // On the door's thread. Takes the connections straight from the system: one turned away is never handed to the
    // library's reactor, which would cost two more calls to the system for each.
    void Accept() {
        if (isClosed_) return;
        error_code ignored;
        if (!acceptor_.non_blocking()) (void)acceptor_.non_blocking(true, ignored);
        acceptor_.async_wait(tcp::acceptor::wait_read, [this](error_code error) {
            if (isClosed_ || error == asio::error::operation_aborted) return;
            if (error) return Retry();
            TakeWaiting();
        });
    }

    // Into the line, as fast as they come, so that few wait in the system's backlog, where a newcomer would wait behind
    // all of them.
    void TakeWaiting() {
        for (int taken = 0; taken < kTakenAtOnce; ++taken) {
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
            // One that cannot wait leaves the door open to the others.
            WebWaitingLine::Added added;
            try {
                added = line_.Add({.descriptor = descriptor, .from = PeerOf(remote, size)});
            } catch (const std::exception& failure) {
                close(descriptor);
                Log::Error(fmt::format("the web server could not take a connection: {}", failure.what()));
                continue;
            }
            if (added.wasEmpty) asio::post(io_, [this] { AdmitWaiting(); });
            if (added.left) HandOff(added.left->descriptor);
        }
        asio::post(doorIo_, [this] {
            if (!isClosed_) TakeWaiting();
        });
    }

    // Most likely out of descriptors, until some connection's time runs out.
    void Retry() {
        retry_.expires_after(kAcceptRetry);
        retry_.async_wait([this](error_code error) {
            if (!error) Accept();
        });
    }

    void Close() {
        isClosed_ = true;
        error_code ignored;
        (void)acceptor_.close(ignored);
        retry_.cancel();
        doorOpen_.reset();
    }

    // On the connections' thread: a few at a time, so that a flood of connections keeps the others from their turn no
    // longer than that.
    void AdmitWaiting() {
        for (int admitted = 0; admitted < kAcceptedAtOnce || hall_.isStopping; ++admitted) {
            const auto next = line_.Next();
            if (!next) return;
            if (hall_.isStopping) {
                close(next->descriptor);
                continue;
            }
            // One that cannot be admitted leaves the door open to the others.
            try {
                Admit(next->descriptor, next->from);
            } catch (const std::exception& failure) {
                Log::Error(fmt::format("the web server could not admit a connection: {}", failure.what()));
            }
        }
        asio::post(io_, [this] { AdmitWaiting(); });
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
    // most wait for it, since each holds an open file. Also on the door's thread, for those that the line turns away.
    void HandOff(int descriptor) {
        // Counted before it is looked at, since two threads hand them off.
        if (waitingToBeTurnedAway_.fetch_add(1) >= kMostWaitingToBeTurnedAway) {
            --waitingToBeTurnedAway_;
            return TurnAway(descriptor);
        }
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
        running_.reset();
        AdmitWaiting();
        hall_.whenAllClosed = [this] { last_.cancel(); };
        for (WebConnection* connection : std::vector(hall_.open.begin(), hall_.open.end())) connection->Stop();
        if (hall_.open.empty()) return;
        last_.expires_after(kLongestStop);
        last_.async_wait([this](error_code error) {
            if (error) return;
            for (WebConnection* connection : std::vector(hall_.open.begin(), hall_.open.end())) connection->Close();
        });
    }

    const DoorRoom room_;
    asio::thread_pool workers_{kWorkers};
    asio::thread_pool turningAway_{1};
    std::atomic<int> waitingToBeTurnedAway_ = 0;
    WebRoutes routes_;
    WebAdmission admission_;
    WebHall hall_;
    WebWaitingLine line_;
    // Last of what the connections use, so that it goes first.
    asio::io_context io_{1};
    asio::executor_work_guard<asio::io_context::executor_type> running_{io_.get_executor()};
    asio::io_context doorIo_{1};
    asio::executor_work_guard<asio::io_context::executor_type> doorOpen_{doorIo_.get_executor()};
    tcp::acceptor acceptor_;
    const int port_;
    // The door's.
    bool isClosed_ = false;
    asio::steady_timer retry_{doorIo_};
    asio::steady_timer last_{io_};
    std::thread doorThread_;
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
