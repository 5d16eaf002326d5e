/*
 * Draws from one generator, seeded by the system at first use; Seed restarts its sequence.
 */
#include "engine/core/Random.h"

#include <random>

namespace vorak {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    // max itself is left out: Range(0, 3) gives 0, 1 or 2. An empty range gives min.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}

}  // namespace vorak
