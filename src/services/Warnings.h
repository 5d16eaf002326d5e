// The message boxes that the services have in common.
#pragma once

#include <string>

namespace vorak {

// The text of `key` under the warning icon.
void ShowWarning(const std::string& key);
// False, after telling the player, when the device is offline.
bool CheckNetwork();

}  // namespace vorak
