/*
 * Builds the desk, the office, the relay and the matching server around one io_context, and runs
 * the servers on one thread until the destructor stops it. Both ports are acquired before the rest
 * is built, so a port that cannot be had leaves no thread to stop.
 */
#include "server/realtime/RealtimeServer.h"

#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "server/realtime/MatchingServer.h"

namespace vorak::server {
namespace {

// As many as the system lets wait.
constexpr int kBacklog = boost::asio::socket_base::max_listen_connections;

}  // namespace

RealtimeOptions RealtimeOptions::FromSettings(std::string address) {
    const auto seconds = [](std::string_view path) { return std::chrono::seconds(Settings::GetInt(path)); };
    return {.address = std::move(address),
            .matchPort = Settings::GetInt("network.matchPort"),
            .relayPort = Settings::GetInt("network.relayPort"),
            .matchWait = seconds("server.matchWaitSeconds"),
            .roomWait = seconds("server.roomWaitSeconds"),
            .silence = seconds("server.silenceSeconds")};
}

RealtimePorts::RealtimePorts(const RealtimeOptions& options)
    : match(options.address, options.matchPort, kBacklog), relay(options.address, options.relayPort, kBacklog) {}

struct RealtimeServer::Services {
    Services(World& world, const RealtimeOptions& options, RealtimePorts ports)
        : desk(world),
          relay(io, office, options, std::move(ports.relay)),
          matching(io, office, relay, options, std::move(ports.match)) {}

    // One room's failure must not stop the others.
    void Run() {
        while (!io.stopped()) Log::Guard("the real-time servers", [this] { io.run(); });
    }

    // The order matters: members use those above them, and destruction goes from the bottom up.
    // The thread starts last, when all it serves exists, and is joined first. The office then
    // finishes its errands while the desk and the io_context it posts to are still there.
    MatchDesk desk;
    asio::io_context io{1};
    BackOffice office{desk, io.get_executor()};
    RelayServer relay;
    MatchingServer matching;
    std::jthread thread{[this] { Run(); }};
};

RealtimeServer::RealtimeServer(World& world, const RealtimeOptions& options)
    : RealtimeServer(world, options, RealtimePorts(options)) {}

RealtimeServer::RealtimeServer(World& world, const RealtimeOptions& options, RealtimePorts ports)
    : services_(std::make_unique<Services>(world, options, std::move(ports))) {}

RealtimeServer::~RealtimeServer() {
    // Without this the join of the thread would block, since the listeners always leave work in
    // the io_context.
    services_->io.stop();
}

void RealtimeServer::SkipTime(std::chrono::milliseconds time) {
    // Moved on before the post, so that the timers are compared with the new time.
    RealtimeClock::Skip(time);
    // A timer that is due before all others makes the io_context look at its timers again.
    asio::post(services_->io, [&io = services_->io] {
        auto wake = std::make_shared<RealtimeTimer>(io, RealtimeClock::time_point());
        // The handler holds the timer, which would otherwise be destroyed, and its wait cancelled,
        // at the end of this errand.
        wake->async_wait([wake](const boost::system::error_code&) {});
    });
}

int RealtimeServer::MatchPort() const {
    return services_->matching.Port();
}

int RealtimeServer::RelayPort() const {
    return services_->relay.Port();
}

}  // namespace vorak::server
