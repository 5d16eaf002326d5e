// A rectangular grid of ints, as the tables hold skill pieces, weights and reward steps. Access is checked.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace vorak {

class IntGrid {
public:
    IntGrid() = default;
    // Filled with 0.
    IntGrid(int rows, int columns);
    // As wide as the longest row; shorter rows are filled with 0.
    IntGrid(std::initializer_list<std::initializer_list<int>> rows);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Empty() const { return rows_ == 0; }

    // These throw std::out_of_range.
    int At(int row, int column) const { return cells_[Index(row, column)]; }
    int& At(int row, int column) { return cells_[Index(row, column)]; }
    std::vector<int> Row(int row) const;
    std::vector<int> Column(int column) const;

    bool operator==(const IntGrid&) const = default;

private:
    std::size_t Index(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> cells_;
};

}  // namespace vorak
