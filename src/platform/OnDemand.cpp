#include "platform/OnDemand.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

namespace vorak {
namespace {

// As the system's loader does for a library linked with the program: no caller could go on without it, and the
// fault screen itself may need it to show its text.
[[noreturn]] void Missing(const std::string& what) {
    fmt::print(stderr, "{}: {}\n", program_invocation_short_name, what);
    std::_Exit(127);
}

}  // namespace

void* FindOnDemand(const char* library, const char* function) {
    // Opening a library again only counts it once more.
    void* opened = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!opened) Missing(fmt::format("cannot load {}: {}", library, dlerror()));
    void* found = dlsym(opened, function);
    if (!found) Missing(fmt::format("{} has no {}", library, function));
    return found;
}

}  // namespace vorak
