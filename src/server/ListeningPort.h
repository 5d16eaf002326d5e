// A port that listens from the moment it is had, before anything serves it. The server has every port before it
// touches the data folder, so that a start that cannot have one leaves the folder as it was; whoever connects
// meanwhile waits in the backlog.
#pragma once

#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vorak::server {

class ListeningPort {
public:
    // Port 0 takes any free port. Throws, with one line that says why, when it cannot be had.
    ListeningPort(const std::string& address, int port, int backlog);
    ~ListeningPort();
    ListeningPort(ListeningPort&& other) noexcept;
    ListeningPort& operator=(ListeningPort&&) = delete;
    ListeningPort(const ListeningPort&) = delete;
    ListeningPort& operator=(const ListeningPort&) = delete;

    int Number() const { return number_; }
    // Hands the socket over to an acceptor that serves it on `io`.
    boost::asio::ip::tcp::acceptor ServeOn(boost::asio::io_context& io) &&;

private:
    boost::asio::ip::tcp protocol_ = boost::asio::ip::tcp::v4();
    int socket_ = -1;
    int number_ = 0;
};

}  // namespace vorak::server
