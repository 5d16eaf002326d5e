// Cosmetic randomness: shakes, particles, pauses. Never use it for anything that decides a battle.
#pragma once

#include <cstdint>

namespace vorak {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // From min to max - 1; min when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
};

}  // namespace vorak
