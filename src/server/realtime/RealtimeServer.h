// The matching server and the relay, on one thread of their own, which never waits for the store: their transactions
// run on another. They serve from construction to destruction.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/ListeningPort.h"

namespace vorak::server {

class World;

struct RealtimeOptions {
    static RealtimeOptions FromSettings(std::string address);

    std::string address;
    // 0 takes any free port.
    int matchPort = 0;
    int relayPort = 0;
    // How long a player waits for an opponent, and a room for its battle to start.
    std::chrono::milliseconds matchWait{};
    std::chrono::milliseconds roomWait{};
    // A client that has sent nothing for this long is dropped.
    std::chrono::milliseconds silence{};
};

// The ports of the options, had before the servers serve them.
struct RealtimePorts {
    // Throws, with one line that says why, when a port cannot be had.
    explicit RealtimePorts(const RealtimeOptions& options);

    ListeningPort match;
    ListeningPort relay;
};

class RealtimeServer {
public:
    // Throws std::runtime_error when a port cannot be had.
    RealtimeServer(World& world, const RealtimeOptions& options);
    RealtimeServer(World& world, const RealtimeOptions& options, RealtimePorts ports);
    ~RealtimeServer();

    int MatchPort() const;
    int RelayPort() const;

    // Moves the clock of the limits on, as if that much time had passed, and lets the timers that it passes fire.
    void SkipTime(std::chrono::milliseconds time);

private:
    struct Services;

    std::unique_ptr<Services> services_;
};

}  // namespace vorak::server
