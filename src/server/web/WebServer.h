// Serves the API, the table archive and the pictures over HTTP, on threads of its own.
//
// One thread receives every request whole before a worker sees it, and sends what a client does not take of its answer
// at once, so a client that sends or reads slowly or not at all holds no worker, however many such clients there are:
// they only wait until their time is up.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/web/Api.h"

namespace vorak::server {

struct WebDeadlines {
    static WebDeadlines FromSettings();

    // A connection that has sent nothing, or nothing since its last answer, is closed after this long.
    std::chrono::milliseconds idle{std::chrono::seconds(5)};
    // A request must have arrived whole this long after its first byte, and a client may take nothing of its answer for
    // as long.
    std::chrono::milliseconds request{std::chrono::seconds(5)};
};

class WebServer {
public:
    // Listens from now on; port 0 takes any free port. Throws, with one line that says why, when it cannot.
    WebServer(World& world, const std::string& address, int port, const WebDeadlines& deadlines = {});
    // Finishes the requests under way.
    ~WebServer();

    int Port() const;

private:
    class Router;
    class Doorway;

    void Route(int tableVersion);

    Api api_;
    std::unique_ptr<Router> router_;
    std::unique_ptr<Doorway> doorway_;
};

}  // namespace vorak::server
