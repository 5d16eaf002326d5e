#include "server/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace vorak::server {

// The system lets the lock go with the process, however it ends, so a crash leaves no folder locked.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    const auto path = folder / "server.lock";
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file_ < 0) {
        throw std::filesystem::filesystem_error("cannot open", path, std::error_code(errno, std::generic_category()));
    }
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(file_);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("the data folder {} is in use by another server", folder.string()));
    }
    throw std::filesystem::filesystem_error("cannot lock", path, std::error_code(error, std::generic_category()));
}

FolderLock::~FolderLock() {
    close(file_);
}

}  // namespace vorak::server
