// A file system of a set size, mounted in a mount namespace of its own, so that the rest of the machine sees nothing
// of it. A ServerProcess started in its mounts sees it at Path(); this process reaches it through Outside().
//
//     SmallDisk disk(256 * 1024);
//     if (!disk.IsMounted()) GTEST_SKIP() << "no mount namespace here";
//     server.mountsOf = disk.Holder();
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

#include "support/platform/TempDataFolder.h"

namespace vorak {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False when this machine lets this process make no mount namespace.
    bool IsMounted() const { return holder_ != 0; }
    // The process whose mounts hold it, for as long as this lives.
    pid_t Holder() const { return holder_; }
    // Where it is mounted, as a process in its mounts sees it.
    const std::filesystem::path& Path() const { return point_.Path(); }
    // The same place as this process reaches it. SQLite resolves such a path to this process's own view of it, so
    // only plain reads and writes may use it.
    std::filesystem::path Outside(const std::filesystem::path& inside) const;

private:
    TempFolder point_;
    pid_t holder_ = 0;
};

}  // namespace vorak
