/*
 * Hands out the build's VORAK_VERSION macro as a string.
 */
#include "platform/Version.h"

namespace vorak {

std::string ApplicationVersion() {
    return VORAK_VERSION;
}

}  // namespace vorak
