/*
 * Reads the plain table files, enciphers them as archive entries and derives a version number from
 * those entries. Pack joins both steps and writes the archive and the version side by side.
 */
#include "tables/download/TableArchive.h"

#include <fmt/format.h>

#include "foundation/SubUtil.h"
#include "platform/Files.h"
#include "tables/CsvManager.h"

namespace vorak {

std::vector<Zip::Entry> TableArchive::Entries(const std::filesystem::path& folder) {
    std::vector<Zip::Entry> entries;
    for (const std::string& table : CsvManager::TableNames()) {
        const std::string name = table + ".csv";
        const std::string text = Files::Read(folder / name).value_or("");
        // A missing or empty table is left out rather than stopping the pack.
        if (!text.empty()) entries.push_back({name, SubUtil::EncryptToBase64(text)});
    }
    return entries;
}

int TableArchive::Version(const std::vector<Zip::Entry>& entries) {
    constexpr std::size_t kDigits = 7;  // 28 bits
    std::string summary;
    for (const auto& entry : entries) summary += entry.name + Crypto::Sha256(entry.contents);
    // Seven hex digits reach at most 268435455, so adding 1 gives 1 to 268435456, within an int.
    return SubUtil::HexToDec(Crypto::Sha256(summary).substr(0, kDigits)) + 1;
}

int TableArchive::Pack(const std::filesystem::path& folder, const std::filesystem::path& outFolder) {
    const auto entries = Entries(folder);
    const int version = Version(entries);
    std::filesystem::create_directories(outFolder);
    Zip::Write(outFolder / "csv.zip", entries);
    Files::Write(outFolder / "version", fmt::format("{}\n", version));
    return version;
}

}  // namespace vorak
