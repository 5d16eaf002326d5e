/*
 * Keeps the throw behind Ref's -> and * out of the template.
 */
#include "engine/core/Object.h"

#include <stdexcept>

namespace vorak {

void ThrowEmptyRef() {
    throw std::logic_error("a scene object was used that is not set or has been destroyed");
}

}  // namespace vorak
