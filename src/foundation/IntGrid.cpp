#include "foundation/IntGrid.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace vorak {

IntGrid::IntGrid(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns) {}

IntGrid::IntGrid(std::initializer_list<std::initializer_list<int>> rows) : rows_(static_cast<int>(rows.size())) {
    for (const auto& row : rows) columns_ = std::max(columns_, static_cast<int>(row.size()));
    for (const auto& row : rows) {
        cells_.insert(cells_.end(), row);
        cells_.insert(cells_.end(), columns_ - row.size(), 0);
    }
}

std::vector<int> IntGrid::Row(int row) const {
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(Index(row, 0));
    return {first, first + columns_};
}

std::vector<int> IntGrid::Column(int column) const {
    std::vector<int> values(rows_);
    for (int row = 0; row < rows_; ++row) values[row] = At(row, column);
    return values;
}

std::size_t IntGrid::Index(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
        throw std::out_of_range(fmt::format("No cell [{}, {}] in a grid of {} by {}", row, column, rows_, columns_));
    }
    return static_cast<std::size_t>(row) * columns_ + column;
}

}  // namespace vorak
