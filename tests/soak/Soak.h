// How much of a full soak to run: VORAK_SOAK_PERCENT, or one percent.
#pragma once

#include <cstdlib>
#include <string>

namespace vorak {

inline int SoakPercent() {
    const char* percent = std::getenv("VORAK_SOAK_PERCENT");
    return percent ? std::stoi(percent) : 1;
}

}  // namespace vorak
