/*
 * A room moves forward through its phases: the seats fill, the players introduce themselves and
 * report ready, the desk books the start, the battle runs, and the outcome is booked. Packets are
 * judged by the current phase, and a Violation travels back to the sender's peer, which drops the
 * client. The desk's answers come back later as Begin, Dismiss or Announce, and the room is held
 * alive meanwhile. Seats are fixed at construction, so references to them stay valid.
 */
#include "server/realtime/Room.h"

#include <algorithm>

namespace vorak::server {
namespace {

using enum PacketHeader;

// Far more than fit into a turn's time.
constexpr int kMostMovesInHalfTurn = 256;

}  // namespace

Room::Room(BackOffice& office, const Match& match, int tableVersion)
    : office_(office), match_(match), tableVersion_(tableVersion), seats_{{.srl = match.hostSrl}} {
    if (match.guestSrl) seats_.push_back({.srl = *match.guestSrl});
}

void Room::Join(Peer& peer, int srl, int tableVersion) {
    Seat& seat = SeatOf(srl);
    Demand(!seat.peer && tableVersion == tableVersion_, "not this room's player");
    // A seat left while the battle starts stays empty, and the start is called off.
    Demand(phase_ != Phase::Starting, "the battle is starting");
    seat.peer = &peer;
    // A room can be over before everyone has arrived: if the host leaves while waiting, the guest
    // can still join with its token and is told here.
    if (phase_ == Phase::Over) return peer.Send({LOBBY_DISCONNECT});

    // Against the computer the only seat completes the room at once.
    if (std::ranges::all_of(seats_, [](const Seat& each) { return each.peer != nullptr; })) {
        phase_ = Phase::Introducing;
        SendToAll({ROOM_JOIN_END, std::to_string(match_.hostSrl)});
    }
}

void Room::Handle(int srl, const Packet& packet) {
    switch (phase_) {
        case Phase::Gathering: throw Violation("the room is not complete");
        case Phase::Introducing: return Introduce(SeatOf(srl), packet);
        case Phase::Starting: throw Violation("the battle has not begun");
        case Phase::Fighting: return Fight(SeatOf(srl), packet);
        // A player may not have heard yet.
        case Phase::Over: return;
    }
}

void Room::Introduce(Seat& seat, const Packet& packet) {
    if (packet.type == SYNC_GAME_INFO) {
        Demand(!std::exchange(seat.isIntroduced, true), "a second introduction");
        return SendToOther(seat, packet);
    }
    Demand(packet.type == GAME_READY, "the battle has not begun");
    seat.isReady = true;
    if (!std::ranges::all_of(seats_, &Seat::isReady)) return;
    // Set before the errand is queued, so that no further packet can order a second start.
    phase_ = Phase::Starting;
    office_.Run([match = match_](MatchDesk& desk) { return desk.Start(match); },
                [this, self = shared_from_this()](std::optional<bool> started) { Begin(started.value_or(false)); });
}

void Room::Begin(bool started) {
    if (!started) return Dismiss();
    // A client that was dropped has left, though the room may not have heard yet.
    if (!std::ranges::all_of(seats_, [](const Seat& seat) { return seat.peer && seat.peer->IsOpen(); })) {
        // Whoever stays hears of it only once the entries hold again, so that a new search finds them.
        return office_.Run([match = match_](MatchDesk& desk) { return desk.CallOff(match); },
                           [this, self = shared_from_this()](std::optional<bool>) { Dismiss(); });
    }
    phase_ = Phase::Fighting;
    SendToAll({GAME_START});
}

void Room::Fight(Seat& seat, const Packet& packet) {
    switch (packet.type) {
        case SYNC_USE_SKILL:
        case SYNC_TURN_SKIP:
        case SYNC_TURN_END:
        case SYNC_END_GAME:
            // The 256th move of a half-turn still passes and the 257th drops the sender. The count
            // returns to zero when every seat has ended the turn.
            Demand(++seat.moves <= kMostMovesInHalfTurn, "too many moves");
            return SendToOther(seat, packet);
        case TURN_END:
            // The first of two TURN_ENDs is only noted. When the other arrives, the flags are
            // cleared and both players hear TURN_END together, so neither runs ahead. Against the
            // computer it is answered at once.
            seat.hasEndedTurn = true;
            if (!std::ranges::all_of(seats_, &Seat::hasEndedTurn)) return;
            for (Seat& each : seats_) {
                each.hasEndedTurn = false;
                each.moves = 0;
            }
            return SendToAll({TURN_END});
        case GAME_END:
            Demand(seat.srl == match_.hostSrl, "only the host reports the end");
            Demand(packet.data == "true" || packet.data == "false", "no outcome");
            return Settle(packet.data == "true");
        // Whoever gives up loses, whatever the body claims.
        case FORCE_QUIT: return Forfeit(seat);
        default: throw Violation("no battle message");
    }
}

void Room::Leave(int srl) {
    Seat& seat = SeatOf(srl);
    // Cleared first, because the peer may soon be destroyed and the messages sent from here on
    // must skip it.
    seat.peer = nullptr;
    if (phase_ == Phase::Fighting) return Forfeit(seat);
    // While Starting, the start calls itself off once it is booked.
    if (phase_ != Phase::Starting) CallOff();
}

void Room::CallOff() {
    if (phase_ == Phase::Gathering || phase_ == Phase::Introducing) Dismiss();
}

void Room::Dismiss() {
    phase_ = Phase::Over;
    SendToAll({LOBBY_DISCONNECT});
}

void Room::Forfeit(const Seat& loser) {
    SendToOther(loser, {INGAME_DISCONNECT});
    // With host 7 and guest 9, a loss by 9 gives 9 != 7, so the host has won; a loss by 7 gives
    // false. A lone host who quits against the computer loses the same way.
    Settle(loser.srl != match_.hostSrl);
}

void Room::Settle(bool hostWon) {
    // Leaving Fighting at once keeps a later GAME_END or departure from booking a second outcome.
    phase_ = Phase::Over;
    office_.Run([match = match_, hostWon](MatchDesk& desk) { return desk.Settle(match, hostWon); },
                [this, self = shared_from_this()](const auto& results) { Announce(results); });
}

void Room::Announce(const std::optional<std::map<int, Json>>& results) {
    for (const Seat& seat : seats_) {
        if (!seat.peer) continue;
        if (!results) {
            // Drop only closes the socket. Leave follows from a later handler, so the seats do not
            // change during this loop.
            seat.peer->Drop("the result could not be booked");
        } else if (const auto result = results->find(seat.srl); result != results->end()) {
            seat.peer->Send({GAME_END, result->second.dump()});
        }
    }
}

Room::Seat& Room::SeatOf(int srl) {
    const auto seat = std::ranges::find(seats_, srl, &Seat::srl);
    Demand(seat != seats_.end(), "not this room's player");
    return *seat;
}

void Room::SendToAll(const Packet& packet) const {
    for (const Seat& seat : seats_) {
        if (seat.peer) seat.peer->Send(packet);
    }
}

void Room::SendToOther(const Seat& sender, const Packet& packet) const {
    for (const Seat& seat : seats_) {
        // Compares addresses, so the sender must be the seat inside seats_, not a copy of it.
        if (seat.peer && &seat != &sender) seat.peer->Send(packet);
    }
}

}  // namespace vorak::server
