// Finds the table files, downloaded or built in, and loads them all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tables/reader/CsvReader.h"

namespace vorak {

class CsvManager {
public:
    // The preference that holds the version of the downloaded archive. No server announces the three negative values,
    // so each makes the next start download again.
    static constexpr const char* kVersionKey = "CsvVersion";
    static constexpr int kNeverDownloaded = -1;
    static constexpr int kArchiveMissing = -2;
    static constexpr int kTableDamaged = -3;

    // The one table that is always built in: the texts shown before the download.
    static constexpr const char* kBuiltInLanguage = "language_fix";

    // Fills every table and checks the references between them. The caller has reset the language table and loaded
    // kBuiltInLanguage. A failure that ends the load is a fatal report, and is then thrown on to end the caller's step.
    // Any fatal report while downloaded tables load leaves kTableDamaged stored, so that the next start downloads.
    static void LoadCsv();
    // For a program that downloads nothing: resets the language table and loads everything from the built-in assets.
    static void LoadBuiltIn();
    // The names of the files that LoadCsv reads, in its order.
    static std::vector<std::string> TableNames();

    // Unpacks the stored archive.
    static void LoadDownloadCSV();
    static void CheckCSVIntegrity();

    // A guard against memory editing. Every load ends with Seal; CheckSeal makes a fatal report of each table that has
    // changed since.
    static void Seal();
    static void CheckSeal();

    // No list, after a fatal report, when the file is missing or damaged.
    template <class Row>
    static std::optional<std::vector<Row>> TableLoad(const std::string& csvName) {
        const auto text = ReadText(csvName);
        if (!text) return std::nullopt;
        return CsvReader::Read<Row>(*text, csvName);
    }

    static std::filesystem::path BuiltInFolder();

private:
    static std::optional<std::string> ReadText(const std::string& csvName);
};

}  // namespace vorak
