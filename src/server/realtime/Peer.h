// One client of the matching or the relay server. It cuts the client's stream into packets, and drops a client that
// sends junk, floods, stops reading or falls silent. Everything here runs on the real-time servers' one thread.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "foundation/Packet.h"
#include "server/ListeningPort.h"

namespace vorak::server {

namespace asio = boost::asio;

// The steady clock of the real-time servers' limits. It keeps the steady clock's time unless a test moves it on, which
// lets a test pass the limits without waiting for them.
struct RealtimeClock {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<RealtimeClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        return time_point(std::chrono::steady_clock::now().time_since_epoch() + duration(skipped_.load()));
    }
    // Timers that are already waiting notice only when their io_context next looks at its timers.
    static void Skip(duration time) { skipped_ += time.count(); }

private:
    static inline std::atomic<rep> skipped_ = 0;
};

using RealtimeTimer = asio::basic_waitable_timer<RealtimeClock>;

// A client has sent what the game never does. That costs its connection and nothing else.
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Demand(bool condition, const char* otherwise) {
    if (!condition) throw Violation(otherwise);
}

// The numbers of a body such as "7;12". Throws Violation unless there are exactly `count`.
std::vector<int> ReadNumbers(std::string_view body, std::size_t count);

class Peer : public std::enable_shared_from_this<Peer> {
public:
    using Clock = RealtimeClock;

    Peer(asio::ip::tcp::socket socket, Clock::duration silence);
    virtual ~Peer() = default;

    // From here on it keeps itself alive until the connection ends.
    void Start();
    void Send(const Packet& packet);
    // For a fault of the client's, which is logged. The end is reported as for any other.
    void Drop(std::string_view reason);
    // The address at which the client has reached this server.
    std::string LocalAddress() const;
    // False from the moment the connection is closed, before OnClosed.
    bool IsOpen() const { return socket_.is_open(); }

protected:
    // Every packet but the heartbeat. An exception drops the client.
    virtual void OnPacket(const Packet& packet) = 0;
    // Once, however the connection ended, and never from inside Send.
    virtual void OnClosed() = 0;

    // Until then the client is a stranger, whose packets do not put off the silence limit.
    void Admit();
    asio::any_io_executor Executor() { return socket_.get_executor(); }

private:
    void Read();
    void Deliver(std::string_view bytes);
    void ChargePacket();
    void WatchSilence();
    void Write();
    // The pending read then fails and reports the end.
    void Close();

    asio::ip::tcp::socket socket_;
    std::array<char, 1024> buffer_{};
    FrameReader frames_;
    std::string writing_;
    std::string unsent_;

    const Clock::duration silence_;
    RealtimeTimer silenceTimer_;
    bool admitted_ = false;
    // Each packet moves this on; a client that pushes it too far into the future is flooding.
    Clock::time_point paidUntil_;
};

// Accepts the connections to one port.
class Listener {
public:
    using MakePeer = std::function<std::shared_ptr<Peer>(asio::ip::tcp::socket)>;

    Listener(asio::io_context& io, ListeningPort port, MakePeer makePeer);

    int Port() const { return acceptor_.local_endpoint().port(); }

private:
    void Accept();

    asio::ip::tcp::acceptor acceptor_;
    RealtimeTimer retry_;
    MakePeer makePeer_;
};

}  // namespace vorak::server
