// Fetches the table archive of one version into the data folder. The caller polls `state`.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/Delegates.h"

namespace vorak {

struct HttpResponse;

class NetDownloadCsv {
public:
    enum class State { None, Start, Fail, Success };

    // Empties the table folder, starts the download and returns.
    static void RequestCDN(int version, Del_Int onProgress = {});

    // The folder of the archive and its unpacked tables.
    static std::filesystem::path Path();
    static std::filesystem::path ArchivePath() { return Path() / "CsvFiles.zip"; }

    // The address of the archive folder; empty until the first download.
    static inline std::string api;
    static inline Del_Int OnProgress;
    static inline State state = State::None;

private:
    static void ProgressChanged(int percent);
    static void Completed(const HttpResponse& response);
};

}  // namespace vorak
