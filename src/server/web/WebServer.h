// Serves the API, the table archive and the pictures over HTTP, on threads of its own.
//
// One thread takes the connections from the system, and another runs every connection: an HTTP library reads and frames
// each request, and this server decides how long a client may take to send it and to take its answer. Workers answer
// the API, so a client that sends or reads slowly, or not at all, holds no worker and delays no other player: it only
// waits until its time is up.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/ListeningPort.h"
#include "server/World.h"
#include "server/web/NewAccounts.h"

namespace vorak::server {

struct WebLimits {
    static WebLimits FromSettings();

    // A connection that has sent nothing, or nothing since it took its last answer, is closed after this long.
    std::chrono::milliseconds idle{std::chrono::seconds(5)};
    // A request must have arrived whole this long after its first byte.
    std::chrono::milliseconds request{std::chrono::seconds(5)};
    // One whose client acknowledges nothing of its answer for this long is closed. Far longer than the idle time, since
    // TCP stands still for tens of seconds on a slow link: while the client's window is closed until it has read much
    // of what its system took, or while a segment lost in a deep queue waits to be sent again. A reader that takes 2 KB
    // a second from a system buffer of the usual size is acknowledged nothing for 63 s at a time.
    std::chrono::milliseconds send{std::chrono::seconds(90)};
    // The most connections at once, and fewer where the open-file limit would not leave room for the real-time
    // servers and the database.
    int connections = 10'000;
    // Generous, since a carrier may put many phones behind one address.
    int connectionsPerAddress = 1'024;
    // The accounts that one network may make.
    NewAccountLimits newAccounts;
};

class WebServer {
public:
    // Port 0 takes any free port. Throws, with one line that says why, when it cannot be had.
    static ListeningPort Listen(const std::string& address, int port);

    // Serves the port from now on.
    WebServer(World& world, ListeningPort port, const WebLimits& limits = {});
    // Takes no more connections and closes those that wait for a request or are still receiving one, finishes the
    // requests that workers have and the answers being sent, each within its time, and then returns.
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    int Port() const;

private:
    class Door;

    std::unique_ptr<Door> door_;
};

}  // namespace vorak::server
