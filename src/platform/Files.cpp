/*
 * Reads files whole and replaces them by way of a draft: Write fills a new file beside the target,
 * WriteAll forces it to the disk, and a rename puts it in place.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/Crypto.h"

namespace vorak {
namespace {

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        // An interrupted write is tried again, and a partial one goes on with the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since its size was taken fails here.
    if (!stream.read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

void Files::Write(const std::filesystem::path& file, std::string_view contents, Access access) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The draft lies in the target's folder because rename cannot cross file systems.
    const std::string draft = file.string() + "." + Crypto::NewGuid();
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());

    const bool replaced = WriteAll(descriptor, contents) && rename(draft.c_str(), file.c_str()) == 0;
    // close and unlink may change errno, so the cause is kept first.
    const int error = errno;
    close(descriptor);
    if (replaced) return;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), file.string());
}

std::optional<std::filesystem::path> Files::Inside(const std::filesystem::path& folder, std::string_view name) {
    // Normalizing brings a climb to the front: a/../../b becomes ../b and is refused, while a/../b
    // becomes b.
    const auto relative = std::filesystem::path(name).lexically_normal();
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

}  // namespace vorak
