/*
 * Runs an HTTP server on its own thread, passing GET and POST requests to State::Answer, which
 * records the request, picks the handler for its path and sends the reply whole or cut short. The
 * test and the server's threads share the handlers and the recorded requests under one mutex. The
 * destructor first releases stalled replies, then stops the server and joins its thread. PumpUntil
 * lets a test wait for a result that arrives through the main thread's queue.
 */
#include "support/platform/LoopbackServer.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/MainThread.h"

namespace vorak {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Answer(const httplib::Request& in, httplib::Response& out);

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> closing = false;

    std::mutex lock;
    // The entry for the empty path must stay, because Answer falls back to it with at().
    std::map<std::string, Handler> handlers{{"", [](const Request&) { return Reply{.status = 404}; }}};
    std::vector<Request> requests;
};

void LoopbackServer::State::Answer(const httplib::Request& in, httplib::Response& out) {
    const Request request{
        in.method, in.path, {in.headers.begin(), in.headers.end()}, {in.params.begin(), in.params.end()}};
    Handler handler;
    {
        // Held only to record the request and copy the handler. The handler itself runs unlocked,
        // so it may call On or Requests without a deadlock.
        const std::lock_guard guard(lock);
        requests.push_back(request);
        handler = handlers.at(handlers.contains(in.path) ? in.path : "");
    }
    const Reply reply = handler(request);
    out.status = reply.status;
    if (!reply.stalls && !reply.breaksOff) return out.set_content(reply.body, "text/plain");

    const auto sendHalf = [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(reply.body.data(), reply.body.size() / 2);
        // Sleeps until the destructor sets the flag. Returning false then ends the response
        // unfinished.
        if (reply.stalls) closing.wait(false);
        return false;
    };
    // One byte more is promised than the body has, so even an empty body arrives incomplete: of 10
    // bytes, 11 are announced and 5 sent.
    out.set_content_provider(reply.body.size() + 1, "text/plain", sendHalf);
}

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    const auto answer = std::bind_front(&State::Answer, state_.get());
    state_->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("No loopback port is free");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come before the join, since a stalled reply would otherwise keep its thread asleep for
    // good.
    state_->closing = true;
    state_->closing.notify_all();
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    const std::lock_guard guard(state_->lock);
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    On(path, [reply = std::move(reply)](const Request&) { return reply; });
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard guard(state_->lock);
    return state_->requests;
}

bool PumpUntil(const std::function<bool()>& done) {
    // Measured in real time. `done` is tested before the deadline, so a condition that already
    // holds succeeds without pumping.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
        MainThread::Pump();
    }
    return true;
}

}  // namespace vorak
