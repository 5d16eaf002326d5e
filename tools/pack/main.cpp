// Packs the plain tables into the enciphered archive that the server hands out.
#include <exception>

#include <fmt/format.h>

#include "foundation/BuildSetting.h"
#include "tables/CsvManager.h"
#include "tables/download/TableArchive.h"

// Checks the table folder against the expected table names, then packs it into the output folder.
// Missing tables only bring a warning and packing is still tried; wrong usage exits with 2, an
// exception with 1.
int main(int argc, char** argv) {
    using namespace vorak;
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "Usage: vorak-pack TABLE_FOLDER OUT_FOLDER [SETTINGS_FILE]\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Loaded ahead of packing and inside the try, so an exception here also exits with 1.
        BuildSetting::Load(argc == 4 ? argv[3] : "");
        int missing = 0;
        for (const std::string& table : CsvManager::TableNames()) missing += !exists(folder / (table + ".csv"));
        if (missing > 0) fmt::print(stderr, "vorak-pack: {} tables are missing from {}\n", missing, folder.string());
        TableArchive::Pack(folder, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorak-pack: {}\n", error.what());
        return 1;
    }
}
