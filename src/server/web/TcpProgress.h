// What the kernel says of a connection's outgoing bytes: how many the client's side has acknowledged, and how many
// still wait. The acknowledgements, not the server's own sends, tell whether a client is taking its answer: the
// kernel takes a few hundred kilobytes at once, long before the client has read any of them.
#pragma once

#include <cstdint>
#include <optional>

namespace vorak::server {

struct TcpProgress {
    std::uint64_t acknowledged = 0;
    // Sent but not acknowledged, and not yet sent.
    std::uint64_t waiting = 0;
};

// Nothing when the socket cannot tell, as when it is closed, or when the kernel does not count acknowledged bytes.
std::optional<TcpProgress> ReadTcpProgress(int socket);

}  // namespace vorak::server
