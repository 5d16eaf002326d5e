// The ranking boards: their names in the store and what one row holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace vorak::server {

struct SquadMember {
    int id = 0;
    int level = 1;
    int awakenLevel = 0;
    int profileState = 0;
};

// A player's best result on one board. The greater merit ranks higher, and of two equals the earlier.
struct Score {
    std::int64_t merit = 0;
    int reached = 0;  // the stage or the tower floor
    int milliseconds = 0;
    int total = 0;
    int tries = 0;
    std::vector<SquadMember> squad;
};

struct Standing {
    int rank = 0;  // from 1; 0 is unranked
    std::string name;
    int level = 1;
    Score score;
};

inline std::string TowerBoard(int season) {
    return fmt::format("tower/{}", season);
}

inline std::string HallBoard(int season) {
    return fmt::format("hall/{}", season);
}

inline std::string ProgressBoard(int difficulty) {
    return fmt::format("progress/{}", difficulty);
}

inline std::string StageBoard(int stage, int difficulty) {
    return fmt::format("stage/{}/{}", stage, difficulty);
}

// The furthest stage wins, then the shortest time.
inline std::int64_t StageMerit(int stage, int milliseconds) {
    return (std::int64_t{stage} << 32) - milliseconds;
}

}  // namespace vorak::server
