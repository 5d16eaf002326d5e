// Bare ends of a real-time connection, which can send anything and block for their answers.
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
    // Without waiting: nothing unless a whole packet is there.
    std::optional<Packet> Poll();
    // The body of the next packet. Throws unless it has that type.
    std::string Expect(PacketHeader type);
    void Close();
    // Closes and returns once the server has closed too, which it does when it has heard of the end. Whatever it sent
    // meanwhile is dropped.
    void Leave();

    // For poll.
    int Descriptor() const { return socket_; }

private:
    friend class FrameListener;

    FrameClient() = default;

    int socket_ = -1;
    FrameReader frames_;
};

// Stands where a server would, on a free port.
class FrameListener {
public:
    FrameListener();

    int Port() const { return port_; }
    int Descriptor() const { return listening_.socket_; }
    FrameClient Accept() const;

private:
    FrameClient listening_;
    int port_ = 0;
};

}  // namespace vorak
