// Pairs the players who ask for the same kind of match, in order of arrival, and sends them to a room on the relay.
#pragma once

#include <vector>

#include "server/realtime/RelayServer.h"

namespace vorak::server {

class MatchingServer {
public:
    MatchingServer(asio::io_context& io, BackOffice& office, RelayServer& relay, const RealtimeOptions& options,
                   ListeningPort port);

    int Port() const { return listener_.Port(); }

private:
    class Seeker;

    BackOffice& office_;
    RelayServer& relay_;
    const RealtimeOptions options_;
    std::vector<Seeker*> waiting_;
    Listener listener_;
};

}  // namespace vorak::server
