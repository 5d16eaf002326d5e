#include "server/web/TcpProgress.h"

// The kernel's own header, for the newer fields of tcp_info that the C library's copy lacks. It clashes with
// <netinet/tcp.h>, which the rest of the server includes.
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstddef>

namespace vorak::server {

std::optional<TcpProgress> ReadTcpProgress(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return std::nullopt;
    // An older kernel fills in less of it, and leaves the count of acknowledged bytes out.
    if (size < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) return std::nullopt;
    int waiting = 0;
    if (ioctl(socket, SIOCOUTQ, &waiting) != 0) return std::nullopt;
    return TcpProgress{.acknowledged = info.tcpi_bytes_acked, .waiting = static_cast<std::uint64_t>(waiting)};
}

}  // namespace vorak::server
