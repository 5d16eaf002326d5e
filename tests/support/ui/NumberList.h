// A recycling list of numbered rows, for tests and benchmarks.
#pragma once

#include <string>

#include "ui/widgets/ReuseScroller.h"

namespace vorak {

class NumberList : public ReuseScroller::BaseController<int> {
public:
    // A ReuseList with these further attributes, holding the numbers from 0 to count - 1.
    static NumberList* Make(int count, const std::string& attributes = "", Node* parent = nullptr);
};

}  // namespace vorak
