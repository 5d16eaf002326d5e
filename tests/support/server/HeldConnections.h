// One machine that holds as many connections to the web port as it is let, and the players who must be served while it
// does.
//
// Each held connection sends a small request that arrives within both of the server's limits: its first byte `pause`
// after the connection opened or its last answer arrived, the rest `pause` later, again and again. One that the server
// closes comes back after the same pause, as an attacker's would.
//
//     AllowOpenFiles(7000);
//     HeldConnections held(server.WebPort(), 6000);
//     const std::vector<double> times = AskAsPlayer(server.WebPort(), "127.0.0.2", done);
#pragma once

#include <atomic>
#include <chrono>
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

    // Opens them over the first second, on a thread of its own.
    HeldConnections(int port, int count, std::chrono::milliseconds pause = std::chrono::milliseconds(4500),
                    std::string from = "127.0.0.1");
    ~HeldConnections() { Stop(); }
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;

    // Closes them all, and tells what the server did with them.
    Figures Stop();

private:
    void Run(const std::stop_token& stop);

    const int port_;
    const int count_;
    const std::chrono::milliseconds pause_;
    const std::string from_;
    Figures figures_;
    std::jthread thread_;
};

// Lets this process hold at least that many open files. Throws when its hard limit is lower.
void AllowOpenFiles(int count);

// A phone behind `from`, until `done`: the version, a login, then a sync after each answer, each request on a
// connection of its own, as a phone that has just woken up makes. Gives each round trip in milliseconds, and infinity
// for a request without its answer within three seconds.
std::vector<double> AskAsPlayer(int webPort, const std::string& from, const std::atomic<bool>& done);
// Pings the match port and greets the relay port in turn, each on a new connection, until `done`. The same figures.
std::vector<double> PingRealtimePorts(int matchPort, int relayPort, const std::atomic<bool>& done);

}  // namespace vorak
