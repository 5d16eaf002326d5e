// The JSON value of both programs. Objects keep their keys in the order written.
#pragma once

#include <nlohmann/json.hpp>

namespace vorak {

using Json = nlohmann::ordered_json;

}  // namespace vorak
