// Seeded choices for the long runs.
#pragma once

#include <random>

namespace vorak {

// One engine serves both calls, so a draw shifts the later ones. Between includes both ends; OneOf
// needs a list that is not empty.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    template <class List>
    auto OneOf(const List& list) {
        return list.at(Between(0, static_cast<int>(list.size()) - 1));
    }

private:
    std::mt19937 engine_;
};

}  // namespace vorak
