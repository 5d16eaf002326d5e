// The publishing side of the download: plain table files become the entries of the archive that clients fetch.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/Zip.h"

namespace vorak {

class TableArchive {
public:
    // The downloadable tables that `folder` holds, enciphered, in load order.
    static std::vector<Zip::Entry> Entries(const std::filesystem::path& folder);
    // A positive number that changes with the entries.
    static int Version(const std::vector<Zip::Entry>& entries);

    // Writes "csv.zip" and "version" into `outFolder`, and returns that version.
    static int Pack(const std::filesystem::path& folder, const std::filesystem::path& outFolder);
};

}  // namespace vorak
