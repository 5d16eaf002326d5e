// Reads one field of a form body ("a=1&p=...") as browsers and HTTP clients encode it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorak::server {

// The first field of that name, decoded; nothing when there is none or when it is not well encoded.
std::optional<std::string> FormField(std::string_view body, std::string_view name);

}  // namespace vorak::server
