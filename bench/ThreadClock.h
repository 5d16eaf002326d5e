#pragma once

#include <ctime>

namespace vorak {

// The CPU time of the calling thread, which the machine's other work does not count towards.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace vorak
