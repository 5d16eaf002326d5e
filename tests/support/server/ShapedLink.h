// A link as slow as a phone's, with as deep a queue, between two network namespaces that it makes: a veth pair of
// Ethernet's 1,500-byte MTU, without segmentation offloads where the system has the tool to turn them off, whose
// server side sends through a token bucket. The server runs in the one namespace and its client in the other, each at
// an address of the loopback range that only the link reaches. Both namespaces go with it.
//
//     const ShapedLink link({.bitsPerSecond = 16'384, .queue = std::chrono::seconds(10)});
//     server.address = ShapedLink::kServerAddress;
//     server.networkNamespace = link.ServerNamespace();
//     server.Restart();
//     link.AsClient([&] { httplib::Client(ShapedLink::kServerAddress, server.WebPort()).Get("/version/100"); });
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace vorak {

class ShapedLink {
public:
    static constexpr const char* kServerAddress = "127.31.0.1";

    struct Shape {
        int bitsPerSecond = 0;
        // The longest that a packet waits in the bucket's queue; what arrives when it is full is dropped.
        std::chrono::seconds queue{};
    };

    // Throws, saying why, where the system does not allow it: it takes root, network namespaces and iproute2.
    explicit ShapedLink(const Shape& shape);
    ~ShapedLink();
    ShapedLink(const ShapedLink&) = delete;
    ShapedLink& operator=(const ShapedLink&) = delete;

    std::filesystem::path ServerNamespace() const;
    // On a thread of its own in the client's namespace; returns once it has, with what it threw.
    void AsClient(const std::function<void()>& work) const;

private:
    std::string server_;
    std::string client_;
};

}  // namespace vorak
