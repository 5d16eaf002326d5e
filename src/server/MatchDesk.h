// What the matching and relay servers ask of the accounts. Each call is one transaction and is safe on any thread.
#pragma once

#include <map>
#include <optional>

#include "platform/Json.h"
#include "server/World.h"

namespace vorak::server {

enum class MatchMode { Survival, Battlefield };

struct Match {
    MatchMode mode = MatchMode::Survival;
    int hostSrl = 0;
    std::optional<int> guestSrl;  // nobody in a match against the computer
};

class MatchDesk {
public:
    explicit MatchDesk(World& world) : world_(world) {}

    // Whether the player has entered this mode by its web request. The entry holds until a battle starts.
    bool HasEntered(int srl, MatchMode mode);
    // Uses up the entries and, in survival, a ticket each. False, and nothing changes, when a player lacks either.
    bool Start(const Match& match);
    // Gives back what Start took, for a battle that never began: the entries hold again and the tickets return.
    // False when there was nothing to give back, since the match was called off or settled already.
    bool CallOff(const Match& match);
    // Books the result and returns, by serial, the body of each player's GAME_END. A player is booked once for each
    // Start, and is missing from the result of any further call.
    std::map<int, Json> Settle(const Match& match, bool hostWon);

private:
    World& world_;
};

}  // namespace vorak::server
