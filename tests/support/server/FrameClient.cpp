#include "support/server/FrameClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorak {

FrameClient::FrameClient(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 60};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "connect");
    }
}

FrameClient::FrameClient(FrameClient&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)), frames_(std::move(other.frames_)) {}

void FrameClient::SendBytes(std::string_view bytes) const {
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<Packet> FrameClient::Receive() {
    while (true) {
        if (auto packet = frames_.Next()) return packet;
        char buffer[1024];
        const ssize_t count = TEMP_FAILURE_RETRY(recv(socket_, buffer, sizeof buffer, 0));
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("the server stays silent");
        if (count <= 0) return std::nullopt;
        frames_.Append({buffer, static_cast<std::size_t>(count)});
    }
}

std::string FrameClient::Expect(PacketHeader type) {
    const std::optional<Packet> packet = Receive();
    if (packet && packet->type == type) return packet->data;
    throw std::runtime_error(fmt::format("expected {} but got {}", static_cast<int>(type),
                                         packet ? std::to_string(static_cast<int>(packet->type)) : "the end"));
}

void FrameClient::Close() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

}  // namespace vorak
