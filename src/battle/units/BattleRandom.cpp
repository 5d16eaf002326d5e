/*
 * Draws numbers from a table that SetRandomSeed fills and Sample rewrites one entry at a time,
 * through two indexes that move together. RandomRange scales a sample to the wanted range, and the
 * weighted pick builds on RandomRange. Equal seeds give equal results just as long as the calls
 * and their ranges match too.
 */
#include "battle/units/BattleRandom.h"

#include <random>

namespace vorak {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kSeedBase = 161803398;
constexpr int kLag = 55;

// Large seeds overflow here, and peers wrap around alike.
int Subtract(int a, int b) {
    const int difference = WrapSub(a, b);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

BattleRandom::BattleRandom() {
    SetRandomSeed(static_cast<int>(std::random_device{}()));
}

void BattleRandom::SetRandomSeed(int seed) {
    // The smallest int has no positive counterpart, so it is replaced before `abs`.
    const int magnitude = seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed);
    int previous = kSeedBase - magnitude;
    int next = 1;
    table_[kLag] = previous;
    for (int k = 1; k < kLag; ++k) {
        // 21 and 55 share no factor, so the 54 steps reach entries 1 to 54 once each.
        int& entry = table_[21 * k % kLag];
        entry = next;
        next = Subtract(previous, next);
        previous = entry;
    }
    for (int round = 0; round < 4; ++round) {
        for (int k = 1; k <= kLag; ++k) table_[k] = Subtract(table_[k], table_[1 + (k + 30) % kLag]);
    }
    front_ = 0;
    rear_ = 21;
    totalRand = 0;
}

int BattleRandom::Sample() {
    front_ = front_ % kLag + 1;
    rear_ = rear_ % kLag + 1;
    int result = WrapSub(table_[front_], table_[rear_]);
    // Keeps the fraction in RandomRange below 1, so that `max` is not returned.
    if (result == kModulus) --result;
    if (result < 0) result += kModulus;
    return table_[front_] = result;
}

int BattleRandom::RandomRange(int min, int max) {
    ++totalRand;
    if (min > max) throw std::invalid_argument(fmt::format("RandomRange from {} to {}", min, max));

    const std::int64_t range = std::int64_t{max} - min;
    double fraction = 0;
    if (range <= kModulus) {
        fraction = Sample() * (1.0 / kModulus);
    } else {
        // One step has too few bits for such a range; a second one gives it a sign.
        const double magnitude = Sample();
        const double signedSample = Sample() % 2 == 0 ? -magnitude : magnitude;
        fraction = (signedSample + 2147483646.0) / 4294967293.0;
    }
    return Wrap(min + static_cast<std::int64_t>(fraction * static_cast<double>(range)));
}

int BattleRandom::GetTwoArrayRandomValue(const IntGrid& table) {
    int total = 0;
    for (int row = 0; row < table.Rows(); ++row) total = WrapAdd(total, table.At(row, 1));
    // The upper bound is exclusive, so the roll is from 1 to the total. With weights 30 and 70, a
    // roll of 30 picks the first row and 31 the second. A total of 0 still draws.
    int remaining = RandomRange(1, WrapAdd(total, 1));
    for (int row = 0; row < table.Rows(); ++row) {
        remaining = WrapSub(remaining, table.At(row, 1));
        if (remaining <= 0) return table.At(row, 0);
    }
    return 0;
}

}  // namespace vorak
