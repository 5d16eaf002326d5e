#include "support/tables/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <fmt/format.h>

namespace vorak {
namespace {

bool WriteWhole(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(file);
    return written;
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) {
    // Everything that the child needs is made before it exists: a child of a process with threads may only make
    // system calls.
    const std::string options = fmt::format("size={},mode=0700", bytes);
    const std::string users = fmt::format("{0} {0} 1", getuid());
    const std::string groups = fmt::format("{0} {0} 1", getgid());
    const std::string point = Path().string();
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ready[0]);
        // Without the right to mount here, a user namespace of its own gives it.
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteWhole("/proc/self/setgroups", "deny") ||
                !WriteWhole("/proc/self/uid_map", users) || !WriteWhole("/proc/self/gid_map", groups)) {
                _exit(EXIT_FAILURE);
            }
        }
        // Lest the mount show in the namespace that this one was copied from.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("small", point.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0 ||
            write(ready[1], "+", 1) != 1) {
            _exit(EXIT_FAILURE);
        }
        for (;;) pause();
    }
    close(ready[1]);
    char mounted = 0;
    const bool isReady = pid > 0 && TEMP_FAILURE_RETRY(read(ready[0], &mounted, 1)) == 1;
    close(ready[0]);
    if (isReady) {
        holder_ = pid;
    } else if (pid > 0) {
        TEMP_FAILURE_RETRY(waitpid(pid, nullptr, 0));
    }
}

SmallDisk::~SmallDisk() {
    if (holder_ == 0) return;
    kill(holder_, SIGKILL);
    TEMP_FAILURE_RETRY(waitpid(holder_, nullptr, 0));
}

std::filesystem::path SmallDisk::Outside(const std::filesystem::path& inside) const {
    return fmt::format("/proc/{}/root{}", holder_, inside.string());
}

}  // namespace vorak
