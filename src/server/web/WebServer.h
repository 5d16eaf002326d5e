// Serves the API, the table archive and the pictures over HTTP, on threads of its own.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/web/Api.h"

namespace httplib {
class Server;
}

namespace vorak::server {

class WebServer {
public:
    // Listens from now on. Throws, with one line that says why, when it cannot.
    WebServer(World& world, const std::string& address, int port);
    // Finishes the requests under way.
    ~WebServer();

private:
    void Route(int tableVersion);
    void Bind(const std::string& address, int port);

    Api api_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
};

}  // namespace vorak::server
