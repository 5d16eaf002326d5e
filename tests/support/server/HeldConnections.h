// One machine that holds as many connections to the web port as it is let, and the players who must be served while it
// does.
//
// By default each held connection sends a small request that arrives within both of the server's limits: its first
// byte `pause` after the connection opened or its last answer arrived, the rest `pause` later, again and again. One
// that the server closes comes back after the same pause, as an attacker's would. A trickling one sends a byte of a
// request at once and one more each `pause`, so that it is always receiving and never done, and comes back at once.
//
//     AllowOpenFiles(7000);
//     HeldConnections held(server.WebPort(), 6000);
//     HeldConnections trickling(server.WebPort(), 1000, {.from = "127.0.0.3", .trickles = true, .pause = 1s});
//     const std::vector<double> times = AskAsPlayer(server.WebPort(), "127.0.0.2", done);
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vorak {

class HeldConnections {
public:
    struct Figures {
        // That the system accepted.
        int opened = 0;
        int answers = 0;
        // By the server.
        int closed = 0;
        // When they stopped.
        int open = 0;
    };

    struct Way {
        // An address of this machine.
        std::string from = "127.0.0.1";
        bool trickles = false;
        std::chrono::milliseconds pause{4500};
    };

    // Opens them over the first second, on a thread of its own.
    HeldConnections(int port, int count, Way way);
    HeldConnections(int port, int count) : HeldConnections(port, count, Way{}) {}
    ~HeldConnections() { Stop(); }
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;

    // Closes them all, and tells what the server did with them.
    Figures Stop();

private:
    void Run(const std::stop_token& stop);

    const int port_;
    const int count_;
    const Way way_;
    Figures figures_;
    std::jthread thread_;
};

// As many held connections from each of so many addresses: `way.from` and those that follow it.
class HeldAddresses {
public:
    HeldAddresses(int port, int addresses, int perAddress, const HeldConnections::Way& way);

    // Of all of them.
    HeldConnections::Figures Stop();

private:
    std::vector<std::unique_ptr<HeldConnections>> held_;
};

// Lets this process hold at least that many open files. Throws when its hard limit is lower.
void AllowOpenFiles(int count);

// A phone behind `from`, until `done`: the version, a login, then a sync after each answer, each request on a
// connection of its own, as a phone that has just woken up makes. Gives each round trip in milliseconds, and infinity
// for a request without its answer within three seconds.
std::vector<double> AskAsPlayer(int webPort, const std::string& from, const std::atomic<bool>& done);
// Pings the match port and greets the relay port in turn, each on a new connection, until `done`. The same figures.
std::vector<double> PingRealtimePorts(int matchPort, int relayPort, const std::atomic<bool>& done);
// A busy phone behind `from`, until `done`: asks for the version on one kept-alive connection as soon as it has the
// last answer, and on a new one when the server closes it. A request counts as answered when its answer is a success.
struct Requests {
    int sent = 0;
    int answered = 0;
};
Requests AskBackToBack(int webPort, const std::string& from, const std::atomic<bool>& done);

// Connections that never idle, `perAddress` from each of `addresses` addresses from 127.0.0.10 on, for `length`;
// against them a busy phone at 127.0.0.3 throughout, and a phone on fresh connections at 127.0.0.2 once `taking` has
// let the attack take every place.
struct TricklingFigures {
    std::vector<double> player;
    Requests busy;
    HeldConnections::Figures held;
};
TricklingFigures TrickleAgainstPlayers(int webPort, int addresses, int perAddress, std::chrono::milliseconds length,
                                       std::chrono::milliseconds taking);

}  // namespace vorak
