#include "support/server/HeldConnections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/server/ApiClient.h"
#include "support/server/FrameClient.h"
#include "support/server/HttpBytes.h"

namespace vorak {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 3s;
constexpr auto kBetweenRequests = 20ms;
constexpr auto kBetweenPings = 50ms;
constexpr auto kLongestPoll = 50ms;

// A request that never ends, for the trickling ones: a header line that goes on.
constexpr std::string_view kEndless = "GET /version/100 HTTP/1.1\r\nX-Pad: ";

struct Held {
    enum class Stage { Away, Connecting, Idle, Begun, Asked, Trickling };

    int socket = -1;
    Stage stage = Stage::Away;
    Clock::time_point next;
    // Of a trickling one.
    std::size_t sent = 0;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The round trip of `ask`, infinite when it throws.
template <class Ask>
double Time(Ask&& ask) {
    const auto start = Clock::now();
    try {
        std::forward<Ask>(ask)();
        return MillisecondsSince(start);
    } catch (const std::exception&) {
        return INFINITY;
    }
}

}  // namespace

HeldConnections::HeldConnections(int port, int count, Way way) : port_(port), count_(count), way_(std::move(way)) {
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HeldConnections::Figures HeldConnections::Stop() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    return figures_;
}

void HeldConnections::Run(const std::stop_token& stop) {
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, way_.from.c_str(), &from.sin_addr);
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};

    std::vector<Held> held(count_);
    const auto start = Clock::now();
    for (int index = 0; index < count_; ++index) held[index].next = start + 1s * index / count_;

    using enum Held::Stage;
    const auto leave = [this](Held& connection, Clock::time_point now) {
        close(std::exchange(connection.socket, -1));
        connection = {.stage = Away, .next = way_.trickles ? now : now + way_.pause};
    };
    const auto open = [&](Held& connection, Clock::time_point now) {
        connection.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(connection.socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
        const bool started = bind(connection.socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
                             (connect(connection.socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 ||
                              errno == EINPROGRESS);
        if (!started) return leave(connection, now);
        connection.stage = Connecting;
    };
    const auto take = [&](Held& connection, short events, Clock::time_point now) {
        if (connection.stage == Connecting) {
            int error = 0;
            socklen_t size = sizeof error;
            getsockopt(connection.socket, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) return leave(connection, now);
            ++figures_.opened;
            connection = {.socket = connection.socket,
                          .stage = way_.trickles ? Trickling : Idle,
                          .next = way_.trickles ? now : now + way_.pause};
            return;
        }
        if ((events & (POLLIN | POLLHUP | POLLERR)) == 0) return;
        std::array<char, 4096> bytes{};
        const ssize_t count = recv(connection.socket, bytes.data(), bytes.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count <= 0) {
            ++figures_.closed;
            return leave(connection, now);
        }
        const std::string_view received(bytes.data(), static_cast<std::size_t>(count));
        for (std::size_t at = received.find("HTTP/1."); at != std::string_view::npos;
             at = received.find("HTTP/1.", at + 1)) {
            ++figures_.answers;
        }
        if (connection.stage == Asked) {
            connection = {.socket = connection.socket, .stage = Idle, .next = now + way_.pause};
        }
    };
    const auto act = [&](Held& connection, Clock::time_point now) {
        if (now < connection.next) return;
        if (connection.stage == Away) {
            open(connection, now);
        } else if (connection.stage == Idle) {
            send(connection.socket, kVersionRequest.data(), 1, MSG_NOSIGNAL);
            connection = {.socket = connection.socket, .stage = Begun, .next = now + way_.pause};
        } else if (connection.stage == Begun) {
            send(connection.socket, kVersionRequest.data() + 1, kVersionRequest.size() - 1, MSG_NOSIGNAL);
            connection.stage = Asked;
        } else if (connection.stage == Trickling) {
            const std::size_t at = connection.sent++;
            send(connection.socket, at < kEndless.size() ? &kEndless[at] : "a", 1, MSG_NOSIGNAL);
            connection.next = now + way_.pause;
        }
    };

    std::vector<pollfd> watched;
    std::vector<Held*> owners;
    while (!stop.stop_requested()) {
        watched.clear();
        owners.clear();
        auto wake = Clock::now() + kLongestPoll;
        for (Held& connection : held) {
            if (connection.stage != Away) {
                watched.push_back({.fd = connection.socket,
                                   .events = static_cast<short>(connection.stage == Connecting ? POLLOUT : POLLIN)});
                owners.push_back(&connection);
            }
            if (connection.stage != Connecting && connection.stage != Asked) wake = std::min(wake, connection.next);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
        if (poll(watched.data(), watched.size(), static_cast<int>(std::max(wait, 0ms).count())) > 0) {
            const auto now = Clock::now();
            for (std::size_t index = 0; index < watched.size(); ++index) {
                if (watched[index].revents != 0) take(*owners[index], watched[index].revents, now);
            }
        }
        const auto now = Clock::now();
        for (Held& connection : held) act(connection, now);
    }
    for (Held& connection : held) {
        if (connection.stage != Away && connection.stage != Connecting) ++figures_.open;
        if (connection.socket >= 0) close(connection.socket);
    }
}

HeldAddresses::HeldAddresses(int port, int addresses, int perAddress, const HeldConnections::Way& way) {
    in_addr first{};
    inet_pton(AF_INET, way.from.c_str(), &first);
    for (int index = 0; index < addresses; ++index) {
        in_addr address{.s_addr = htonl(ntohl(first.s_addr) + index)};
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &address, text.data(), text.size());
        HeldConnections::Way own = way;
        own.from = text.data();
        held_.push_back(std::make_unique<HeldConnections>(port, perAddress, own));
    }
}

HeldConnections::Figures HeldAddresses::Stop() {
    HeldConnections::Figures all;
    for (const auto& held : held_) {
        const HeldConnections::Figures figures = held->Stop();
        all.opened += figures.opened;
        all.answers += figures.answers;
        all.closed += figures.closed;
        all.open += figures.open;
    }
    return all;
}

void AllowOpenFiles(int count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= static_cast<rlim_t>(count)) return;
    if (limit.rlim_max < static_cast<rlim_t>(count)) {
        throw std::runtime_error(
            fmt::format("this needs {} open files, and the system allows {}", count, limit.rlim_max));
    }
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::vector<double> AskAsPlayer(int webPort, const std::string& from, const std::atomic<bool>& done) {
    ApiClient player(OverRawHttp(webPort, {.address = from, .patience = kPatience}));
    std::vector<double> times{Time([&] { player.Call("version/100"); })};
    while (!done) {
        times.push_back(Time([&] {
            if (player.session.empty()) {
                player.LogIn("phone-" + from);
            } else {
                player.Call("play/user/sync");
            }
        }));
        std::this_thread::sleep_for(kBetweenRequests);
    }
    return times;
}

Requests AskBackToBack(int webPort, const std::string& from, const std::atomic<bool>& done) {
    const FrameClient::Origin origin{.address = from, .patience = kPatience};
    Requests figures;
    std::optional<FrameClient> client;
    while (!done) {
        ++figures.sent;
        try {
            if (!client) client.emplace(webPort, origin);
        } catch (const std::exception&) {
            continue;
        }
        client->SendBytes(kVersionRequest);
        const auto answer = ReceiveAnswer(*client, kPatience);
        if (answer && answer->status == 200) ++figures.answered;
        if (!answer || answer->Closes()) client.reset();
    }
    return figures;
}

std::vector<double> PingRealtimePorts(int matchPort, int relayPort, const std::atomic<bool>& done) {
    using enum PacketHeader;
    std::vector<double> times;
    for (bool match = true; !done; match = !match) {
        times.push_back(Time([&] {
            FrameClient client(match ? matchPort : relayPort, FrameClient::Origin{.patience = kPatience});
            const Packet greeting = match ? Packet{PING_CHECK} : Packet{RELAY_SERVER_CONNECT_SUCCESS, "1;1"};
            client.Send(greeting);
            pollfd ready{.fd = client.Descriptor(), .events = POLLIN};
            const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(kPatience);
            if (poll(&ready, 1, static_cast<int>(patience.count())) != 1 || client.Receive() != Packet{greeting.type}) {
                throw std::runtime_error("no answer");
            }
        }));
        std::this_thread::sleep_for(kBetweenPings);
    }
    return times;
}

TricklingFigures TrickleAgainstPlayers(int webPort, int addresses, int perAddress, std::chrono::milliseconds length,
                                       std::chrono::milliseconds taking) {
    TricklingFigures figures;
    std::atomic<bool> done = false;
    std::jthread busyPhone([&] { figures.busy = AskBackToBack(webPort, "127.0.0.3", done); });
    HeldAddresses attack(webPort, addresses, perAddress, {.from = "127.0.0.10", .trickles = true, .pause = 1s});
    std::this_thread::sleep_for(taking);
    std::jthread phone([&] { figures.player = AskAsPlayer(webPort, "127.0.0.2", done); });
    std::this_thread::sleep_for(length - taking);
    done = true;
    phone.join();
    busyPhone.join();
    figures.held = attack.Stop();
    return figures;
}

}  // namespace vorak
