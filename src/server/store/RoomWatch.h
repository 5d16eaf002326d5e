// A file system for SQLite that notes where a write last found no room, and leaves the rest to the system's own.
// SQLite says only that the disk is full, and a start that fails so has to say which folder wants room: the data
// folder, or the one where SQLite keeps its temporary files, which rewriting the file fills.
#pragma once

#include <filesystem>
#include <optional>

namespace vorak::server {

enum class Room {
    DataFolder,
    TemporaryFolder,
};

struct RoomWatch {
    // The name that a connection opens its database with. The first call registers it.
    static const char* Name();
    // Where a write on this thread last found no room since the last call, if one did.
    static std::optional<Room> TakeFull();
    // Where SQLite keeps its temporary files: the first of SQLITE_TMPDIR, TMPDIR, /var/tmp, /usr/tmp and /tmp that
    // is a folder it may write in, or else the working folder.
    static std::filesystem::path TemporaryFolder();
};

}  // namespace vorak::server
