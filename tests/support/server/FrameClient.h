// A bare client of the matching or relay server, which can send anything and blocks for its answers.
#pragma once

#include <optional>

#include "foundation/Packet.h"

namespace vorak {

class FrameClient {
public:
    // Connects to that port on this machine.
    explicit FrameClient(int port);
    FrameClient(FrameClient&& other) noexcept;
    ~FrameClient() { Close(); }

    // These two do not mind that the server has closed.
    void Send(const Packet& packet) const { SendBytes(packet.ToFrame()); }
    void SendBytes(std::string_view bytes) const;
    // Nothing once the server has closed. Throws when it stays silent.
    std::optional<Packet> Receive();
    // The body of the next packet. Throws unless it has that type.
    std::string Expect(PacketHeader type);
    void Close();

private:
    int socket_;
    FrameReader frames_;
};

}  // namespace vorak
