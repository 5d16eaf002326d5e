#include "server/web/WebServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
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
constexpr int kBacklog = 512;
// Little of an answer waits unsent in the system, so that the rest waits here.
constexpr int kMostUnsentInSystem = 64 * 1024;
// Most likely out of descriptors, until some connection's time runs out.
constexpr auto kAcceptRetry = 100ms;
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

    void Accept() {
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            if (hall_.isStopping) return;
            if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
                error == asio::error::no_memory || error.value() == ENFILE) {
                retry_.expires_after(kAcceptRetry);
                retry_.async_wait([this](error_code error) {
                    if (!error && !hall_.isStopping) Accept();
                });
                return;
            }
            if (!error) Admit(std::move(socket));
            Accept();
        });
    }

    void Admit(tcp::socket socket) {
        error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        if (error) return;
        if (!admission_.Admit(remote.address())) return TurnAway(socket);
        (void)socket.set_option(tcp::no_delay(true), error);
        setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kMostUnsentInSystem,
                   sizeof kMostUnsentInSystem);
        std::make_shared<WebConnection>(std::move(socket), remote.address(), hall_)->Start();
    }

    // Tells it once, without waiting, that there is no room. What it has sent already is taken first, since closing
    // with bytes unread would reset the connection, and the answer with it; but no more than a request may hold, so
    // that a client that keeps sending cannot keep this thread from every other connection.
    static void TurnAway(tcp::socket& socket) {
        const int descriptor = socket.native_handle();
        std::array<char, 4096> request{};
        for (std::size_t taken = 0; taken < kLongestWebHead + kMostWebBodyBytes;) {
            const ssize_t count = recv(descriptor, request.data(), request.size(), MSG_DONTWAIT);
            if (count <= 0) break;
            taken += static_cast<std::size_t>(count);
        }
        (void)!send(descriptor, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        shutdown(descriptor, SHUT_WR);
        error_code ignored;
        (void)socket.close(ignored);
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
