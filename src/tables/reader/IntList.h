// A list column of the tables. A cell left empty reads as an empty list, as one written "[]" does, but the two stay
// apart: a column of references must name its rows, and only an empty list names none on purpose.
#pragma once

#include <utility>
#include <vector>

namespace vorak {

class IntList : public std::vector<int> {
public:
    using std::vector<int>::vector;
    IntList(std::vector<int> items) : std::vector<int>(std::move(items)) {}

    // What an empty cell holds.
    static IntList Absent() {
        IntList list;
        list.absent_ = true;
        return list;
    }
    bool IsAbsent() const { return absent_ && empty(); }

private:
    bool absent_ = false;
};

}  // namespace vorak
