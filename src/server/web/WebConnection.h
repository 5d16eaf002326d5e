// One client's connection to the web server, on the connections' thread: it receives each request through the HTTP
// library's parser, has it answered, sends the answer and waits for the next, each step within its time.
//
// Time is counted in what the client does: from the first byte of a request until it is whole, and, while an answer is
// on its way, from the last moment at which the client's side acknowledged some of it. The kernel's own buffer is no
// measure, since it takes a few hundred kilobytes of an answer long before the client has read any of them.
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/span_body.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "server/web/WebAdmission.h"
#include "server/web/WebFraming.h"
#include "server/web/WebRoutes.h"
#include "server/web/WebServer.h"

namespace vorak::server {

// What every connection shares.
struct WebHall {
    WebLimits limits;
    WebRoutes& routes;
    boost::asio::thread_pool& workers;
    WebAdmission& admission;
    // Those still open, for the stop.
    std::set<WebConnection*> open;
    bool isStopping = false;
    // Once stopping, when the last has closed.
    std::function<void()> whenAllClosed;
};

class WebConnection : public std::enable_shared_from_this<WebConnection> {
public:
    static constexpr int kMostRequests = 100;

    WebConnection(boost::asio::ip::tcp::socket socket, const boost::asio::ip::address& address, WebHall& hall);
    ~WebConnection();
    WebConnection(const WebConnection&) = delete;
    WebConnection& operator=(const WebConnection&) = delete;

    void Start();
    // At once, whatever it is doing.
    void Close();
    // Once the request under way is answered; at once when it waits for one or is still receiving it.
    void Stop();

    // For WebAdmission, which keeps it.
    WebStanding Standing() const;
    WebAdmission::Place admissionPlace;

private:
    using Clock = std::chrono::steady_clock;
    using Response = boost::beast::http::response<boost::beast::http::span_body<const char>>;

    enum class Phase {
        // For the first byte of a request.
        Waiting,
        Receiving,
        // A worker has the request.
        Answering,
        Sending,
        // After the last answer, until the client closes.
        Ending,
        Closed,
    };

    void Wait();
    void Receive();
    // Past the empty lines before the request line, `lines` of them, `skipped` bytes, already behind.
    void SkipEmptyLines(int lines, std::uint32_t skipped);
    void OnHeader(boost::beast::error_code error);
    void ReadBody();
    void OnRequest(boost::beast::error_code error);
    void Send(const WebAnswer& answer);
    void OnSent(boost::beast::error_code error);
    // Answers once more, with "Connection: close", and ends.
    void Refuse(boost::beast::http::status status);
    void End();
    // Throws away what the client still sends, having thrown away `discarded` bytes so far.
    void Discard(std::size_t discarded);

    // The deadlines: closes the connection when one has passed, or sets the timer for the next.
    void Check();
    void CheckAt(Clock::time_point moment);
    // How often the acknowledgements are read while some of an answer waits.
    std::chrono::milliseconds ProgressTick() const;
    // Whether the client has acknowledged some of what was sent within the time for an answer that stands still. Also
    // true once it has all.
    bool IsTaking(Clock::time_point now, bool& hasAll);

    boost::asio::ip::tcp::socket socket_;
    const boost::asio::ip::address address_;
    WebHall& hall_;
    boost::asio::steady_timer timer_;
    boost::beast::flat_buffer buffer_;
    std::optional<WebRequestParser> parser_;
    std::optional<Response> response_;
    std::shared_ptr<const std::string> body_;
    std::optional<boost::asio::executor_work_guard<boost::asio::any_io_executor>> answering_;

    Phase phase_ = Phase::Waiting;
    int answered_ = 0;
    // The version of the last request, which its answer speaks.
    unsigned version_ = 11;
    bool keepsAlive_ = true;
    // When the phase's time started: the request's first byte, or the moment from which the connection idles.
    std::optional<Clock::time_point> since_;
    // Until the client's side acknowledges anything, from when the connection came.
    Clock::time_point lastProgress_ = Clock::now();
    std::uint64_t acknowledged_ = 0;
    // After the last answer, once it has thrown away as much as it will.
    bool readsNoMore_ = false;
    // As the last look at its acknowledgements found: the client's side has all that was sent.
    bool hasTakenAll_ = true;
};

}  // namespace vorak::server
