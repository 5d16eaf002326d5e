// How a unit or the interpreter finds the view that the template gave it.
#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace vorak {

// The first component on or below `node` that implements the interface. Throws when there is none.
template <class View>
View* FindView(Node* node) {
    const auto found = node->GetInChildren<View>();
    if (found.empty()) throw std::logic_error(fmt::format("{} has no {}", node->Path(), TypeName(typeid(View))));
    return found.front();
}

}  // namespace vorak
