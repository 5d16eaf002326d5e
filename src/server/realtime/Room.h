// One match on the relay, from the players' arrival to its result. The relay does not follow the battle: it passes
// the players' moves on, keeps them in step, and books the outcome that the host reports or that leaving brings.
#pragma once

#include <vector>

#include "server/realtime/BackOffice.h"
#include "server/realtime/Peer.h"

namespace vorak::server {

class Room : public std::enable_shared_from_this<Room> {
public:
    Room(BackOffice& office, const Match& match, int tableVersion);

    // Throws Violation unless a free seat is meant for that player. The peer must leave before it dies.
    void Join(Peer& peer, int srl, int tableVersion);
    void Handle(int srl, const Packet& packet);
    void Leave(int srl);
    // Sends the players away, unless their battle has begun.
    void CallOff();

private:
    // While Starting, the desk is taking the entries. Until GAME_START is sent, whoever leaves has left before the
    // battle: the desk gives the entries back, then the others hear LOBBY_DISCONNECT.
    enum class Phase { Gathering, Introducing, Starting, Fighting, Over };

    struct Seat {
        int srl = 0;
        Peer* peer = nullptr;
        bool isIntroduced = false;
        bool isReady = false;
        bool hasEndedTurn = false;
        // In this half-turn.
        int moves = 0;
    };

    void Introduce(Seat& seat, const Packet& packet);
    void Fight(Seat& seat, const Packet& packet);
    void Begin(bool started);
    void Dismiss();
    void Forfeit(const Seat& loser);
    void Settle(bool hostWon);
    void Announce(const std::optional<std::map<int, Json>>& results);

    Seat& SeatOf(int srl);
    void SendToAll(const Packet& packet) const;
    void SendToOther(const Seat& sender, const Packet& packet) const;

    BackOffice& office_;
    const Match match_;
    const int tableVersion_;
    // The host's first. A match against the computer has no other.
    std::vector<Seat> seats_;
    Phase phase_ = Phase::Gathering;
};

}  // namespace vorak::server
