#include "server/store/RoomWatch.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace vorak::server {
namespace {

sqlite3_vfs* system = nullptr;
thread_local std::optional<Room> full;

// SQLite gives each file as much memory as a file system asks for; the system's own file follows this.
struct WatchedFile {
    sqlite3_file base;
    Room room;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->Real();
}

// Called with the result of the system's call, before anything else can change errno. A full disk is SQLITE_FULL
// where SQLite writes the file itself, and an I/O error where the system does it, as when it extends the shared memory.
int Note(sqlite3_file* file, int result) {
    const int error = errno;
    if (result == SQLITE_FULL || ((result & 0xff) == SQLITE_IOERR && (error == ENOSPC || error == EDQUOT))) {
        full = reinterpret_cast<WatchedFile*>(file)->room;
    }
    return result;
}

const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return RealOf(file)->pMethods->xClose(RealOf(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int count,
                sqlite3_int64 offset) { return RealOf(file)->pMethods->xRead(RealOf(file), bytes, count, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
            return Note(file, RealOf(file)->pMethods->xWrite(RealOf(file), bytes, count, offset));
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return Note(file, RealOf(file)->pMethods->xTruncate(RealOf(file), size)); },
    .xSync = [](sqlite3_file* file,
                int flags) { return Note(file, RealOf(file)->pMethods->xSync(RealOf(file), flags)); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return RealOf(file)->pMethods->xFileSize(RealOf(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return RealOf(file)->pMethods->xLock(RealOf(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return RealOf(file)->pMethods->xUnlock(RealOf(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), held); },
    // Among others, it makes room for the file to grow into.
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return Note(file, RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument));
        },
    .xSectorSize = [](sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return Note(file, RealOf(file)->pMethods->xShmMap(RealOf(file), region, size, extend, memory));
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return RealOf(file)->pMethods->xShmUnmap(RealOf(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int count,
                 void** page) { return RealOf(file)->pMethods->xFetch(RealOf(file), offset, count, page); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return RealOf(file)->pMethods->xUnfetch(RealOf(file), offset, page); },
};

// The files that SQLite names lie beside the database; those that it leaves the system to name are temporary.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    constexpr int kTemporary =
        SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL;
    watched->room = name == nullptr || (flags & kTemporary) != 0 ? Room::TemporaryFolder : Room::DataFolder;
    sqlite3_file* real = watched->Real();
    real->pMethods = nullptr;
    const int result = system->xOpen(system, name, real, flags, openedFlags);
    // SQLite closes a file that failed to open only when it has methods.
    file->pMethods = real->pMethods != nullptr ? &kMethods : nullptr;
    return result;
}

sqlite3_vfs MakeWatch() {
    system = sqlite3_vfs_find(nullptr);
    if (system == nullptr) throw std::runtime_error("SQLite has no file system");
    return {
        .iVersion = std::min(system->iVersion, 3),
        .szOsFile = static_cast<int>(sizeof(WatchedFile)) + system->szOsFile,
        .mxPathname = system->mxPathname,
        .zName = "room-watch",
        .xOpen = Open,
        .xDelete = [](sqlite3_vfs*, const char* name, int sync) { return system->xDelete(system, name, sync); },
        .xAccess = [](sqlite3_vfs*, const char* name, int flags,
                      int* result) { return system->xAccess(system, name, flags, result); },
        .xFullPathname = [](sqlite3_vfs*, const char* name, int size,
                            char* full) { return system->xFullPathname(system, name, size, full); },
        .xDlOpen = [](sqlite3_vfs*, const char* name) { return system->xDlOpen(system, name); },
        .xDlError = [](sqlite3_vfs*, int size, char* message) { system->xDlError(system, size, message); },
        .xDlSym = [](sqlite3_vfs*, void* library,
                     const char* symbol) { return system->xDlSym(system, library, symbol); },
        .xDlClose = [](sqlite3_vfs*, void* library) { system->xDlClose(system, library); },
        .xRandomness = [](sqlite3_vfs*, int size, char* bytes) { return system->xRandomness(system, size, bytes); },
        .xSleep = [](sqlite3_vfs*, int microseconds) { return system->xSleep(system, microseconds); },
        .xCurrentTime = [](sqlite3_vfs*, double* now) { return system->xCurrentTime(system, now); },
        .xGetLastError = [](sqlite3_vfs*, int size,
                            char* message) { return system->xGetLastError(system, size, message); },
        .xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) { return system->xCurrentTimeInt64(system, now); },
        .xSetSystemCall = [](sqlite3_vfs*, const char* name,
                             sqlite3_syscall_ptr call) { return system->xSetSystemCall(system, name, call); },
        .xGetSystemCall = [](sqlite3_vfs*, const char* name) { return system->xGetSystemCall(system, name); },
        .xNextSystemCall = [](sqlite3_vfs*, const char* name) { return system->xNextSystemCall(system, name); },
    };
}

}  // namespace

const char* RoomWatch::Name() {
    static sqlite3_vfs watch = MakeWatch();
    static const bool registered = sqlite3_vfs_register(&watch, 0) == SQLITE_OK;
    if (!registered) throw std::runtime_error("SQLite took no file system of ours");
    return watch.zName;
}

std::optional<Room> RoomWatch::TakeFull() {
    return std::exchange(full, std::nullopt);
}

std::filesystem::path RoomWatch::TemporaryFolder() {
    for (const char* folder : std::initializer_list<const char*>{std::getenv("SQLITE_TMPDIR"), std::getenv("TMPDIR"),
                                                                 "/var/tmp", "/usr/tmp", "/tmp"}) {
        std::error_code absent;
        if (folder != nullptr && std::filesystem::is_directory(folder, absent) && access(folder, W_OK | X_OK) == 0) {
            return folder;
        }
    }
    return ".";
}

}  // namespace vorak::server
