// Bare ends of a connection to one of the servers, which can send anything and block for their answers.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "foundation/Packet.h"

namespace vorak {

class FrameClient {
public:
    // Where a connection comes from and how it takes what arrives, for tests that play a phone behind another address
    // or on a slow link.
    struct Origin {
        // An address of this machine.
        std::string address = "127.0.0.1";
        // Set before it connects, so that the window that it offers follows; 0 leaves the system's.
        int receiveBuffer = 0;
        // For the system to accept the connection. Throws when it does not.
        std::chrono::milliseconds patience{3000};
    };

    // Connects to that port on this machine.
    explicit FrameClient(int port);
    FrameClient(int port, const Origin& origin);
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
