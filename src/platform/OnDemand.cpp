#include "platform/OnDemand.h"

#include <dlfcn.h>

#include <stdexcept>

#include <fmt/format.h>

namespace vorak {

void* FindOnDemand(const char* library, const char* function) {
    // Opening a library again only counts it once more.
    void* opened = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!opened) throw std::runtime_error(fmt::format("cannot load {}: {}", library, dlerror()));
    void* found = dlsym(opened, function);
    if (!found) throw std::runtime_error(fmt::format("{} has no {}", library, function));
    return found;
}

}  // namespace vorak
