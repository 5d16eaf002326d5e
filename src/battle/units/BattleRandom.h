// The generator behind every random decision of a battle: Knuth's subtractive one. Both clients of a match draw the
// same numbers in the same order, so nothing cosmetic may use it, and no expression may hold two draws.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "foundation/Arithmetic.h"
#include "foundation/IntGrid.h"

namespace vorak {

class BattleRandom {
public:
    // Seeded unpredictably.
    BattleRandom();

    void SetRandomSeed(int seed);
    // From min to max - 1, or min when they are equal; it draws even then. Throws std::invalid_argument for min > max.
    int RandomRange(int min, int max);

    // As many random swaps as the list has elements. It is slightly biased, and peers rely on exactly these draws.
    template <class T>
    void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int pass = 0; pass < count; ++pass) {
            const int a = RandomRange(0, count);
            const int b = RandomRange(0, count);
            std::swap(list.at(a), list.at(b));
        }
    }

    // One value from rows of value and weight; 0 when nothing has weight.
    int GetTwoArrayRandomValue(const IntGrid& table);
    // The same for entries with an `id` and a `rate`.
    template <class Entry>
    int GetTwoArrayRandomValue_WithGachaData(const std::vector<Entry>& entries) {
        IntGrid table(static_cast<int>(entries.size()), 2);
        for (int row = 0; const Entry& entry : entries) {
            table.At(row, 0) = entry.id;
            table.At(row++, 1) = entry.rate;
        }
        return GetTwoArrayRandomValue(table);
    }

    // The draws since it was seeded.
    int totalRand = 0;

private:
    int Sample();

    // Entry 0 takes no part.
    std::array<int, 56> table_{};
    int front_ = 0;
    int rear_ = 0;
};

}  // namespace vorak
