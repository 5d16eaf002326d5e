// A small HTTP server on a free loopback port, which answers as the test tells it and remembers what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorak {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> fields;  // of the form and the query
    };
    struct Reply {
        std::string body;
        int status = 200;
        bool stalls = false;     // sends half of the body, then nothing more
        bool breaksOff = false;  // sends half of the body and hangs up
    };
    // Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    // Replaces what answers `path`. The empty path stands for all the others, which otherwise give 404.
    void On(const std::string& path, Handler handler);
    void Serve(const std::string& path, Reply reply);

    std::string Url(const std::string& path = "") const;
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Pumps the main thread until `done`, for tests without an engine. False when it never came true.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& done);

}  // namespace vorak
