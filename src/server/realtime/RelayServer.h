// Keeps the rooms that the matching server opens, and leads each client that brings a token to its room.
#pragma once

#include <map>

#include "server/realtime/RealtimeServer.h"
#include "server/realtime/Room.h"

namespace vorak::server {

class RelayServer {
public:
    RelayServer(asio::io_context& io, BackOffice& office, const RealtimeOptions& options, ListeningPort port);

    // Gives the room's token, which holds for as long as the players have to start their battle.
    std::string OpenRoom(const Match& match, int tableVersion);
    int Port() const { return listener_.Port(); }

private:
    class Player;

    struct Invitation {
        std::shared_ptr<Room> room;
        RealtimeTimer expiry;
    };

    asio::io_context& io_;
    BackOffice& office_;
    const RealtimeOptions options_;
    // By token. Afterwards a room lives for as long as one of its players.
    std::map<std::string, Invitation> invitations_;
    Listener listener_;
};

}  // namespace vorak::server
