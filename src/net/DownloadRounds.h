// How the boot insists on a download: three tries, then the player chooses between another three and quitting.
#pragma once

#include <functional>

#include "engine/motion/Routine.h"

namespace vorak {

Routine DownloadInRounds(std::function<void()> start, std::function<bool()> isRunning,
                         std::function<bool()> hasSucceeded);

// For a class that has a static `state` with the values Start and Success.
template <class Download>
Routine DownloadInRounds(std::function<void()> start) {
    return DownloadInRounds(
        std::move(start), [] { return Download::state == Download::State::Start; },
        [] { return Download::state == Download::State::Success; });
}

}  // namespace vorak
