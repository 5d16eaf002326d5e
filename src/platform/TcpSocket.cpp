/*
 * Runs a connection on a private Asio context whose handlers run only when the main thread's pump
 * polls it. Link resolves the host, connects to the first address of the wanted family and then
 * reads in a loop, each step starting the next from its completion handler. A failed connection or
 * the end of the stream stops the chain, after which nothing more is reported.
 */
#include "platform/TcpSocket.h"

#include <algorithm>
#include <array>
#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "platform/MainThread.h"

namespace vorak {
namespace {

namespace asio = boost::asio;

using asio::ip::tcp;

// Messages are small and must leave at once.
constexpr int kBufferSize = 1024;

// Asio's own category does not compare with std::errc.
std::error_code Portable(const boost::system::error_code& error) {
    // The same errno value moves to the generic category, so a refused connection equals
    // std::errc::connection_refused.
    return error.category() == boost::system::system_category()
               ? std::error_code(error.value(), std::generic_category())
               : error;
}

}  // namespace

class TcpSocket::Link {
public:
    Link(const std::string& host, int port, Family family, Handlers handlers)
        : protocol_(family == Family::IPv4 ? tcp::v4() : tcp::v6()), handlers_(std::move(handlers)) {
        ExpectAnswer();
        resolver_.async_resolve(
            host, std::to_string(port), tcp::resolver::numeric_service,
            [this](const boost::system::error_code& error, const tcp::resolver::results_type& found) {
                error ? FailToConnect(error) : Connect(found);
            });
    }

    void Poll() { io_.poll(); }
    void Write(std::string_view bytes) { asio::write(socket_, asio::buffer(bytes)); }
    // Replaces a hold already taken, so a link counts once however often this is called.
    void ExpectAnswer() { awaiting_.emplace(); }

    void Close() {
        // Stopping comes before closing: the operations that closing aborts would otherwise still
        // report to the handlers.
        io_.stop();
        awaiting_.reset();
        boost::system::error_code ignored;
        (void)socket_.close(ignored);
    }

private:
    void Connect(const tcp::resolver::results_type& found) {
        const auto entry = std::find_if(found.begin(), found.end(),
                                        [this](const auto& other) { return other.endpoint().protocol() == protocol_; });
        if (entry == found.end()) return FailToConnect(asio::error::address_family_not_supported);

        boost::system::error_code error;
        if (socket_.open(protocol_, error) || socket_.set_option(tcp::no_delay(true), error) ||
            socket_.set_option(tcp::socket::send_buffer_size(kBufferSize), error) ||
            socket_.set_option(tcp::socket::receive_buffer_size(kBufferSize), error)) {
            return FailToConnect(error);
        }

        socket_.async_connect(entry->endpoint(), [this](const boost::system::error_code& failure) {
            if (failure) return FailToConnect(failure);
            awaiting_.reset();
            // Reading starts before `connected` runs, yet bytes cannot overtake it, since
            // completions wait for the poll loop.
            Receive();
            handlers_.connected();
        });
    }

    void FailToConnect(const boost::system::error_code& error) {
        awaiting_.reset();
        handlers_.connectFailed(Portable(error));
    }

    void Receive() {
        socket_.async_read_some(
            asio::buffer(buffer_), [this](const boost::system::error_code& error, std::size_t count) {
                // Released before the handler runs, so that an ExpectAnswer made in it stays in
                // force.
                awaiting_.reset();
                if (error) return handlers_.ended(error == asio::error::eof ? std::error_code() : Portable(error));
                // The view points into `buffer_`, which the next read overwrites, so a handler
                // must copy what it keeps.
                handlers_.received({buffer_.data(), count});
                Receive();
            });
    }

    const tcp protocol_;
    const Handlers handlers_;
    // Declared before the resolver and the socket, which refer to it and must be destroyed first.
    asio::io_context io_;
    tcp::resolver resolver_{io_};
    tcp::socket socket_{io_};
    std::array<char, kBufferSize> buffer_{};
    std::optional<MainThread::Awaiting> awaiting_;
};

// The listener shares the link, which therefore outlives a handler that destroys the socket.
TcpSocket::TcpSocket(const std::string& host, int port, Family family, Handlers handlers)
    : link_(std::make_shared<Link>(host, port, family, std::move(handlers))),
      pumped_(MainThread::pumped.Connect([link = link_] { link->Poll(); })) {}

TcpSocket::~TcpSocket() {
    // Closed explicitly, because a running pump may still hold the link.
    link_->Close();
}

void TcpSocket::Write(std::string_view bytes) {
    link_->Write(bytes);
}

void TcpSocket::ExpectAnswer() {
    link_->ExpectAnswer();
}

}  // namespace vorak
