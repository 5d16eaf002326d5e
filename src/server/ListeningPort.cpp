/*
 * Resolves, binds and listens within the constructor, on a context that lasts no longer than it
 * does. What remains is a bare descriptor, which ServeOn later attaches to the context that serves
 * it. A descriptor of -1 means that nothing is owned, and both moving and ServeOn leave that
 * behind.
 */
#include "server/ListeningPort.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace vorak::server {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

ListeningPort::ListeningPort(const std::string& address, int port, int backlog) {
    const auto fail = [&](const char* reason) {
        return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, reason));
    };
    asio::io_context io(1);
    error_code error;
    const auto found = tcp::resolver(io).resolve(address, std::to_string(port),
                                                 tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || found.empty()) throw fail("the address is not available");
    // Only the first resolved endpoint is tried.
    const tcp::endpoint endpoint = *found.begin();
    tcp::acceptor acceptor(io);
    (void)acceptor.open(endpoint.protocol(), error);
    if (error) throw fail("the address is not available");
    // Without SO_REUSEPORT, so that two servers cannot share a port without either noticing.
    (void)acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    (void)acceptor.bind(endpoint, error);
    if (error) throw fail(error == asio::error::address_in_use ? "the port is in use" : "the address is not available");
    (void)acceptor.listen(backlog, error);
    // On Linux, two sockets with SO_REUSEADDR can both bind while neither listens, so a clash may
    // show up only here.
    if (error) throw fail("the port is in use");
    protocol_ = endpoint.protocol();
    // Read back from the socket, since port 0 gets its real number at bind.
    number_ = acceptor.local_endpoint().port();
    // Without the release, the acceptor would close the socket on leaving.
    socket_ = acceptor.release();
}

ListeningPort::~ListeningPort() {
    if (socket_ >= 0) close(socket_);
}

ListeningPort::ListeningPort(ListeningPort&& other) noexcept
    : protocol_(other.protocol_), socket_(std::exchange(other.socket_, -1)), number_(other.number_) {}

tcp::acceptor ListeningPort::ServeOn(asio::io_context& io) && {
    return {io, protocol_, std::exchange(socket_, -1)};
}

}  // namespace vorak::server
