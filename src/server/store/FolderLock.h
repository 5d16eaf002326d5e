// Keeps every other server out of a data folder for as long as it lives. Two servers on one folder would each keep
// their own view of the accounts, and a newer one would convert the folder under an older one that still serves it.
#pragma once

#include <filesystem>

namespace vorak::server {

class FolderLock {
public:
    // Creates the folder when there is none, and reads nothing in it. Throws, naming the folder, when another server
    // holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_;
};

}  // namespace vorak::server
