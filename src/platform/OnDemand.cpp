#include "platform/OnDemand.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace vorak {
namespace {

std::mutex reportedLock;
std::set<std::string, std::less<>> unloadable;

// As the system's loader does for a library linked with the program, while nobody could tell the player. Afterwards
// the error waits for the next frame, so that whatever hears it runs outside the stand-in that found it missing.
void Report(const std::string& what) {
    if (!Log::IsHeard()) {
        fmt::print(stderr, "{}: {}\n", program_invocation_short_name, what);
        std::_Exit(127);
    }
    MainThread::Post([what] { Log::Error(what); });
}

}  // namespace

void* FindOnDemand(const char* library, const char* function) {
    {
        const std::lock_guard lock(reportedLock);
        if (unloadable.contains(library)) return nullptr;
    }
    const auto moved = onDemandFiles.find(library);
    // Opening a library again only counts it once more.
    void* opened = dlopen(moved == onDemandFiles.end() ? library : moved->second.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!opened) {
        const char* error = dlerror();
        const std::string why = error ? error : "not found";
        {
            const std::lock_guard lock(reportedLock);
            if (!unloadable.emplace(library).second) return nullptr;
        }
        Report(fmt::format("cannot load {}: {}", library, why));
        return nullptr;
    }
    void* found = dlsym(opened, function);
    if (!found) Report(fmt::format("{} has no {}", library, function));
    return found;
}

}  // namespace vorak
