/*
 * Speaks the packet protocol over blocking TCP sockets, either connecting to a server or accepting
 * connections as one. Received bytes go into a frame buffer, from which Receive and Poll take
 * whole packets; Receive waits for one, Poll does not. Failed system calls during set-up throw
 * with the name of the call, and a peer that stays silent too long makes Receive throw instead of
 * hanging the test.
 */
#include "support/server/FrameClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorak {
namespace {

void Check(bool succeeded, const char* call) {
    // Reads errno before anything else can overwrite it, so pass the result of the call directly.
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// Accepted sockets inherit its options.
int OpenSocket() {
    const int opened = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Makes a blocked recv fail with EAGAIN after a minute, which Receive relies on.
    const timeval patience{.tv_sec = 60};
    const int yes = 1;
    Check(setsockopt(opened, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) == 0, "setsockopt");
    // Sends small frames at once instead of holding them back to be merged.
    Check(setsockopt(opened, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes) == 0, "setsockopt");
    return opened;
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

FrameListener::FrameListener() {
    listening_.socket_ = OpenSocket();
    // Port 0 lets the system pick a free one, which getsockname reports below.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    Check(bind(Descriptor(), reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
    Check(listen(Descriptor(), SOMAXCONN) == 0, "listen");
    Check(getsockname(Descriptor(), reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
    port_ = ntohs(address.sin_port);
}

FrameClient FrameListener::Accept() const {
    FrameClient accepted;
    // Close-on-exec is not inherited from the listening socket, so it is asked for again.
    accepted.socket_ = accept4(Descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
    Check(accepted.socket_ >= 0, "accept");
    return accepted;
}

FrameClient::FrameClient(int port) : socket_(OpenSocket()) {
    const sockaddr_in address = Loopback(port);
    Check(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
}

FrameClient::FrameClient(int port, const Origin& origin) : socket_(OpenSocket()) {
    // A constructor that throws never reaches the destructor, so the socket is closed here. The
    // error is saved first because closing may change errno.
    const auto fail = [this](bool succeeded, const char* call) {
        if (!succeeded) {
            const int error = errno;
            Close();
            throw std::system_error(error, std::generic_category(), call);
        }
    };
    const int yes = 1;
    // The port is chosen as it connects, so that one port can serve connections from this address to several servers.
    fail(setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes) == 0, "setsockopt");
    // Only the address is fixed; the port stays 0.
    sockaddr_in from{.sin_family = AF_INET};
    fail(inet_pton(AF_INET, origin.address.c_str(), &from.sin_addr) == 1, "inet_pton");
    fail(bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0, "bind");
    // Has to be set before connecting, as the window scale is agreed during the handshake. With 0
    // the system's default stays.
    if (origin.receiveBuffer > 0) {
        fail(setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &origin.receiveBuffer, sizeof origin.receiveBuffer) == 0,
             "setsockopt");
    }
    // The connection's wait for the system, and not its sends afterwards.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(origin.patience);
    // The microseconds must stay below a million, so the whole seconds are split off: 1500 ms
    // becomes 1 s and 500000 µs.
    timeval patience{
        .tv_sec = seconds.count(),
        .tv_usec = std::chrono::duration_cast<std::chrono::microseconds>(origin.patience - seconds).count()};
    fail(setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) == 0, "setsockopt");
    const sockaddr_in address = Loopback(port);
    fail(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
    // A zero time means no limit, so later sends may block as long as they need.
    patience = {};
    fail(setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) == 0, "setsockopt");
}

// Leaves -1 behind, so that closing the moved-from client does not close the socket now owned
// here.
FrameClient::FrameClient(FrameClient&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)), frames_(std::move(other.frames_)) {}

void FrameClient::SendBytes(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, sending to a peer that has hung up would raise SIGPIPE and could end
    // the whole test process.
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<Packet> FrameClient::Receive() {
    while (true) {
        // Asked before reading, because one recv can bring several packets, and waiting for more
        // bytes would delay those already here.
        if (auto packet = frames_.Next()) return packet;
        char buffer[1024];
        const ssize_t count = TEMP_FAILURE_RETRY(recv(socket_, buffer, sizeof buffer, 0));
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("the server stays silent");
        // 0 means that the peer closed in order. Other errors, such as a reset, count as the end
        // too, and a packet received only in part is dropped.
        if (count <= 0) return std::nullopt;
        frames_.Append({buffer, static_cast<std::size_t>(count)});
    }
}

std::optional<Packet> FrameClient::Poll() {
    if (auto packet = frames_.Next()) return packet;
    pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
    // The zero timeout makes this return at once when nothing has arrived.
    if (poll(&ready, 1, 0) <= 0) return std::nullopt;
    char buffer[1024];
    const ssize_t count = TEMP_FAILURE_RETRY(recv(socket_, buffer, sizeof buffer, 0));
    // Reads at most once, so a packet longer than the buffer may need several calls. The end of
    // the connection gives nothing, just like silence; use Receive to tell them apart.
    if (count > 0) frames_.Append({buffer, static_cast<std::size_t>(count)});
    return frames_.Next();
}

std::string FrameClient::Expect(PacketHeader type) {
    const std::optional<Packet> packet = Receive();
    // Takes exactly one packet and skips none, so one of another type fails even if the expected
    // one follows.
    if (packet && packet->type == type) return packet->data;
    throw std::runtime_error(fmt::format("expected {} but got {}", static_cast<int>(type),
                                         packet ? std::to_string(static_cast<int>(packet->type)) : "the end"));
}

void FrameClient::Leave() {
    // Closes only the sending side, so the peer sees the end while its remaining packets can still
    // be read and discarded until it hangs up.
    shutdown(socket_, SHUT_WR);
    while (Receive()) {
    }
    Close();
}

void FrameClient::Close() {
    // The descriptor is replaced by -1, which makes a second call harmless even if the system has
    // reused the number.
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

}  // namespace vorak
