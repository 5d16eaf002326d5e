#include "server/web/WebServer.h"

#include <httplib.h>

#include "platform/Files.h"
#include "platform/Paths.h"

namespace vorak::server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr int kWorkers = 64;
constexpr int kBacklog = 512;
constexpr std::size_t kMaxBodyBytes = 8192;
constexpr int kNotFound = 404;
constexpr int kLengthRequired = 411;

void SendFile(Response& response, const std::filesystem::path& file, const char* type) {
    if (const auto contents = Files::Read(file)) {
        response.set_content(*contents, type);
    } else {
        response.status = kNotFound;
    }
}

// The size limit holds only for a plain body of announced length, and the client sends no other.
httplib::Server::HandlerResponse RefuseUnboundedBody(const Request& request, Response& response) {
    const bool bounded = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
                         (request.method == "GET" || request.has_header("Content-Length"));
    if (bounded) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kLengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

WebServer::WebServer(World& world, const std::string& address, int port)
    : api_(world), http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would hold a worker, and players send a request only every few seconds.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(kMaxBodyBytes);
    http_->set_pre_routing_handler(RefuseUnboundedBody);
    Route(world.GetCatalogue().tableVersion);
    Bind(address, port);

    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before it runs would be lost.
    while (!http_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    http_->stop();
    listener_.join();
}

void WebServer::Route(int tableVersion) {
    http_->Get(fmt::format(R"((/\w+)?/csv_{}\.zip)", tableVersion), [](const Request&, Response& response) {
        SendFile(response, Paths::Baked() / "tables" / "csv.zip", "application/zip");
    });
    http_->Get(R"(/Image/(\w+\.png))", [](const Request& request, Response& response) {
        SendFile(response, Paths::Baked() / "2_Texture" / "Server" / request.matches[1].str(), "image/png");
    });

    const auto call = [this](const Request& request, Response& response) {
        const auto answer = api_.Answer({
            .path = request.matches[1],
            .body = request.method == "POST" ? std::optional(request.get_param_value("p")) : std::nullopt,
            .session = request.get_header_value("Authorization"),
            .transaction = request.get_header_value("Transaction"),
            .origin = "http://" + request.get_header_value("Host"),
        });
        if (answer) {
            response.set_content(*answer, "text/plain");
        } else {
            response.status = kNotFound;
        }
    };
    constexpr const char* kApiPath = R"(/([\w/]{1,80}))";
    http_->Get(kApiPath, call).Post(kApiPath, call);
}

void WebServer::Bind(const std::string& address, int port) {
    // The library's own options would let two servers share a port without either noticing.
    const auto listening = std::make_shared<socket_t>();
    http_->set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    errno = 0;
    if (!http_->bind_to_port(address, port)) {
        const char* reason = errno == EADDRINUSE ? "the port is in use" : "the address is not available";
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, reason));
    }
    // The library's backlog is five, beyond which a connection waits a second for its next attempt.
    listen(*listening, kBacklog);
}

}  // namespace vorak::server
