// The version of both programs, as the build names it.
#pragma once

#include <string>

namespace vorak {

std::string ApplicationVersion();

}  // namespace vorak
