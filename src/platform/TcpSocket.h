// One outgoing TCP connection. It connects and receives without blocking, and reports from the main thread's pump.
// Destroying it closes the connection and ends the reports; a handler may do so.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Signal.h"

namespace vorak {

class TcpSocket {
public:
    enum class Family { IPv4, IPv6 };

    struct Handlers {
        std::function<void()> connected;
        std::function<void(std::error_code)> connectFailed;
        std::function<void(std::string_view bytes)> received;
        // Without an error when the other side has closed.
        std::function<void(std::error_code)> ended;
    };

    // `host` is a name or a literal address. One that has no address of this family fails with
    // std::errc::address_family_not_supported.
    TcpSocket(const std::string& host, int port, Family family, Handlers handlers);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Returns when all is written. Throws std::system_error.
    void Write(std::string_view bytes);
    // Counts as MainThread::Awaiting until the next bytes arrive.
    void ExpectAnswer();

private:
    class Link;

    std::shared_ptr<Link> link_;
    Connection pumped_;
};

}  // namespace vorak
