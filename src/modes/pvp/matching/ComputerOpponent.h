// Makes up the built-in opponent of a survival match: weaker than a beginner, and stronger with each win of a streak.
#pragma once

#include <string>

namespace vorak {

class ComputerOpponent {
public:
    // The local player has won too few survival matches to meet other players.
    static bool IsBeginner();
    // Puts a new one into PvPManager, and tosses a coin for the first attack.
    static void Create();
    // The latest one, as GAME_READY describes it to the relay.
    static std::string Describe();
};

}  // namespace vorak
