/*
 * Makes a uniquely named folder under the system's temporary directory, removes it with its
 * contents on destruction, and can install it as the data folder.
 */
#include "support/platform/TempDataFolder.h"

#include "platform/Crypto.h"
#include "platform/Paths.h"

namespace vorak {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / ("vorak-test-" + Crypto::NewGuid())) {
    std::filesystem::create_directory(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

TempDataFolder::TempDataFolder() {
    Paths::SetData(Path());
}

}  // namespace vorak
