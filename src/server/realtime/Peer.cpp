/*
 * Each peer keeps one read pending, whose handler holds a shared pointer to it. Bytes pass through
 * the frame reader to OnPacket, and an exception on the way closes the socket. Closing only makes
 * the read fail, so the end is reported from that one handler. Outgoing frames gather in one
 * buffer while another is being written.
 */
#include "server/realtime/Peer.h"

#include <fmt/format.h>
#include <boost/asio/write.hpp>

#include "foundation/Strings.h"
#include "platform/Log.h"

namespace vorak::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// The game's longest, its game information, has about 700 bytes.
constexpr std::size_t kLongestFrame = 2048;
// More than an opponent may have relayed in one half-turn, so that nobody is dropped for another's flood.
constexpr std::size_t kMostUnsent = 1 << 20;
// 500 packets a second, and 2,000 in a burst.
constexpr auto kPacketCost = 2ms;
constexpr auto kLargestDebt = 4s;
constexpr auto kAcceptRetry = 100ms;

}  // namespace

std::vector<int> ReadNumbers(std::string_view body, std::size_t count) {
    std::vector<int> numbers;
    for (const std::string_view field : Strings::SplitViews(body, ';')) {
        const std::optional<int> number = Strings::ParseInt(field);
        Demand(number.has_value(), "not a number");
        numbers.push_back(*number);
    }
    Demand(numbers.size() == count, "wrong number of fields");
    return numbers;
}

Peer::Peer(tcp::socket socket, Clock::duration silence)
    : socket_(std::move(socket)), frames_(kLongestFrame), silence_(silence), silenceTimer_(socket_.get_executor()) {}

void Peer::Start() {
    boost::system::error_code ignored;
    (void)socket_.set_option(tcp::no_delay(true), ignored);
    WatchSilence();
    Read();
}

void Peer::Admit() {
    admitted_ = true;
    WatchSilence();
}

std::string Peer::LocalAddress() const {
    boost::system::error_code ignored;
    return socket_.local_endpoint(ignored).address().to_string();
}

void Peer::Read() {
    socket_.async_read_some(asio::buffer(buffer_), [this, self = shared_from_this()](
                                                       const boost::system::error_code& error, std::size_t count) {
        if (error) {
            Close();
            // The timer's handler also holds this peer; without the cancel it would live on until
            // the silence limit.
            silenceTimer_.cancel();
            return OnClosed();
        }
        Deliver({buffer_.data(), count});
        // Runs even after a drop: reading from a closed socket fails, and that failure is what
        // leads to OnClosed.
        Read();
    });
}

void Peer::Deliver(std::string_view bytes) {
    try {
        frames_.Append(bytes);
        while (const std::optional<Packet> packet = frames_.Next()) {
            // Charged before the type is looked at, so heartbeats count towards a flood too.
            ChargePacket();
            if (admitted_) WatchSilence();
            if (packet->type != PacketHeader::HEART_BEAT) OnPacket(*packet);
        }
    } catch (const std::exception& error) {
        Drop(error.what());
    }
}

void Peer::Drop(std::string_view reason) {
    Log::Info(fmt::format("Dropped a real-time client: {}", reason));
    Close();
}

void Peer::ChargePacket() {
    const auto now = Clock::now();
    // An idle client saves up no credit, since the sum starts from now at the earliest. If packets
    // arrive at one instant and nothing is owed, the 2,000th brings the debt to exactly 4 s and
    // passes; the next makes it 4.002 s and throws.
    paidUntil_ = std::max(paidUntil_, now) + kPacketCost;
    Demand(paidUntil_ - now <= kLargestDebt, "a flood");
}

void Peer::WatchSilence() {
    silenceTimer_.expires_after(silence_);
    silenceTimer_.async_wait([this, self = shared_from_this()](const boost::system::error_code& cancelled) {
        // A wait that had already expired when the timer was set again arrives without an error;
        // the expiry, now in the future, tells it apart.
        if (!cancelled && silenceTimer_.expiry() <= Clock::now()) Close();
    });
}

void Peer::Send(const Packet& packet) {
    if (!socket_.is_open()) return;
    unsent_ += packet.ToFrame();
    if (unsent_.size() > kMostUnsent) return Close();
    if (writing_.empty()) Write();
}

void Peer::Write() {
    // The buffer must stay untouched until its write completes, and two writes must not overlap,
    // so new frames go to unsent_ meanwhile. An empty writing_ tells Send that it may start the
    // next write.
    writing_ = std::exchange(unsent_, {});
    if (writing_.empty()) return;
    asio::async_write(socket_, asio::buffer(writing_),
                      [this, self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                          // After a failure the read goes on: the client's last words may still be on their way.
                          if (!error) Write();
                      });
}

void Peer::Close() {
    boost::system::error_code ignored;
    (void)socket_.close(ignored);
}

Listener::Listener(asio::io_context& io, ListeningPort port, MakePeer makePeer)
    : acceptor_(std::move(port).ServeOn(io)), retry_(io), makePeer_(std::move(makePeer)) {
    Accept();
}

void Listener::Accept() {
    acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
        if (error) {
            // Most likely out of descriptors, until some stranger's time runs out.
            retry_.expires_after(kAcceptRetry);
            retry_.async_wait([this](const boost::system::error_code&) { Accept(); });
            return;
        }
        // Comes before the peer is made, so that an exception from making or starting it does not
        // end the accepting.
        Accept();
        makePeer_(std::move(socket))->Start();
    });
}

}  // namespace vorak::server
