/*
 * Loads the game's tables in a fixed order, checks their references and then hashes them, so that
 * a later change in memory can be noticed. LoadCsv drives this: it unpacks the downloaded archive
 * unless the built-in tables are in use, runs each entry of kLoadOrder, and ends with Seal.
 * TableLoad gets its text from ReadText, which picks the folder and decrypts downloaded files.
 * Seal and CheckSeal share the list of hashes, and trouble with the download is remembered as a
 * negative version in the preferences.
 */
#include "tables/CsvManager.h"

#include "foundation/BuildSetting.h"
#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Signal.h"
#include "tables/Tables.h"
#include "tables/download/NetDownloadCsv.h"
#include "tables/download/ZipManager.h"

namespace vorak {
namespace {

// The multiplication after each xor makes the order count: from 0, mixing 1 then 2 ends in (kPrime
// ^ 2) * kPrime, and 2 then 1 in (2 * kPrime ^ 1) * kPrime.
void Mix(std::size_t& hash, std::size_t value) {
    constexpr std::size_t kPrime = 1099511628211;
    hash = (hash ^ value) * kPrime;
}

template <class Cell>
void MixCell(std::size_t& hash, const Cell& cell) {
    if constexpr (std::is_same_v<Cell, IntGrid>) {
        for (int row = 0; row < cell.Rows(); ++row) MixCell(hash, cell.Row(row));
    } else if constexpr (std::is_base_of_v<std::vector<int>, Cell>) {
        // The size goes in first so that neighbouring lists cannot trade items unnoticed: [1] [2,
        // 3] mixes 1, 1, 2, 2, 3, while [1, 2] [3] mixes 2, 1, 2, 1, 3.
        Mix(hash, cell.size());
        for (const int item : cell) MixCell(hash, item);
    } else {
        Mix(hash, std::hash<Cell>{}(cell));
    }
}

// Ties each row into a tuple and mixes its cells in order. The result is only for comparison
// within one run, since std::hash promises no more than that.
template <class Csv>
std::size_t Fingerprint() {
    std::size_t hash = Csv::data.size();
    const auto mixRow = [&hash](const auto& row) {
        std::apply([&hash](const auto&... cell) { (MixCell(hash, cell), ...); }, csv::detail::Tie(row));
    };
    for (const auto& entry : Csv::data) mixRow(entry.second);
    // Some tables also keep their rows in a list, which is a second place where values could
    // change; for the others this line compiles to nothing.
    if constexpr (requires { Csv::list; }) std::ranges::for_each(Csv::list, mixRow);
    return hash;
}

// Function pointers let one loop handle table classes that have no common base.
struct TableFile {
    const char* name;
    void (*setData)(const std::string& tableName);
    std::size_t (*fingerprint)() = nullptr;  // none for the texts, which decide nothing
};

template <class Csv>
constexpr TableFile File(const char* name) {
    return {name, Csv::SetData, Fingerprint<Csv>};
}

// "ai" needs "character" and "character_level", and among the language files the earlier one wins a key.
constexpr TableFile kLoadOrder[] = {
    File<GlobalCsv>("global"),
    File<PlayerLevelCsv>("player_level"),
    File<CharacterCsv>("character"),
    File<CharacterLevelCsv>("character_level"),
    File<CharacterStatCsv>("character_stat"),
    File<CharacterProfileCsv>("character_profile"),
    File<ThemeCsv>("theme"),
    File<RegionCsv>("region"),
    File<RegionRewardCsv>("region_reward"),
    File<WaveSetCsv>("waveSet"),
    File<StageSkillSetCsv>("stageSkillSet"),
    File<MonsterSetCsv>("monster_set"),
    File<MonsterCsv>("monster"),
    File<MonsterPatternCsv>("monster_pattern"),
    {"language", LanguageCsv::SetData},
    {"language_dungeon", LanguageCsv::SetData},
    {"language_skillName", LanguageCsv::SetData},
    {"language_skillPiece", LanguageCsv::SetData},
    {"language_skillCondition", LanguageCsv::SetData},
    {"language_character", LanguageCsv::SetData},
    {"language_gacha", LanguageCsv::SetData},
    {"language_mission", LanguageCsv::SetData},
    {"language_monster", LanguageCsv::SetData},
    {"language_pvptip", LanguageCsv::SetData},
    {"language_tutoriral", LanguageCsv::SetData},
    {"language_quest", LanguageCsv::SetData},
    {"language_skillName_awaken", LanguageCsv::SetData},
    File<RewardGachaCsv>("reward_gachas"),
    File<RewardPieceCsv>("reward_piece"),
    File<ConditionCsv>("skill_condition"),
    File<SkillPieceCsv>("skill_piece"),
    File<PlayerSkillCsv>("skill_player"),
    File<MonsterSkillCsv>("skill_monster"),
    File<StageSkillCsv>("skill_stage"),
    File<SeasonPassCsv>("seasonPass"),
    File<MissionCsv>("missions"),
    File<PvPRankCsv>("pvp_rank"),
    File<AICsv>("ai"),
    File<AINameCsv>("ai_name"),
    File<ProhibitedWordCsv>("prohibited_words"),
    File<EventRubyConsumeCsv>("event_rubyConsume"),
    File<EventRubyChargeCsv>("event_rubyCharge"),
    File<EventLevelUpCsv>("event_levelUp"),
    File<EventAttendanceCsv>("event_attendance"),
    File<TowerRewardCsv>("tower_reward"),
    File<QuestCsv>("quest"),
    File<CaveCsv>("cave"),
    File<HallRewardCsv>("hall_reward"),
    File<HallMissionRewardCsv>("hall_reward_mission"),
    File<AwakeningCsv>("awakening"),
    File<AwakeningLevelCsv>("awakening_level"),
    File<RuneQuestCsv>("quest_rune"),
};

// Each table as the last load left it.
std::vector<std::pair<const TableFile*, std::size_t>> seals;

// The version is stored before the report goes out, so it is already in place whatever the
// listeners do.
void ReportBadDownload(int version, std::string_view message) {
    Preferences::SetInt(CsvManager::kVersionKey, version);
    SubUtil::LogError(message);
}

std::optional<std::string> ReadBuiltIn(const std::string& csvName) {
    const auto text = Files::Read(CsvManager::BuiltInFolder() / (csvName + ".csv"));
    if (text) return Strings::FromBytes(*text);
    // The stored version is left alone here, because a new download would not bring back a
    // built-in file.
    SubUtil::LogError("CSV File Not Found Error : " + csvName);
    return std::nullopt;
}

std::optional<std::string> ReadDownloaded(const std::string& csvName) {
    const auto file = Files::Read(NetDownloadCsv::Path() / (csvName + ".csv"));
    if (!file) {
        Log::Warning(csvName + ".csv is not among the downloaded tables");
        ReportBadDownload(CsvManager::kTableDamaged, "CSV File Not Found Error");
        return std::nullopt;
    }
    try {
        std::string text = SubUtil::DecryptFromBase64(Strings::FromBytes(*file));
        // One wrong key in 256 leaves valid padding, so the text has to look like a table too.
        const std::string_view nameRow = std::string_view(text).substr(0, text.find('\n'));
        // U+FFFD is what a decoder puts in place of invalid UTF-8. The throw lands in the handler
        // below, so a wrong key and a failed decryption end in the same report.
        if (text.empty() || nameRow.find("\uFFFD") != std::string_view::npos) throw CryptoError("it holds no table");
        return text;
    } catch (const CryptoError& error) {
        ReportBadDownload(CsvManager::kTableDamaged,
                          fmt::format("CSV File Decode Error : {} ({})", csvName, error.what()));
        return std::nullopt;
    }
}

}  // namespace

void CsvManager::LoadCsv() {
    // Declared outside the block so that the connection lasts until LoadCsv returns; the tables
    // are read after the block ends.
    Connection damaged;
    if (!BuildSetting::isUseLocalCsv) {
        if (!std::filesystem::exists(NetDownloadCsv::ArchivePath())) {
            // The handler below is not connected yet, so kArchiveMissing is not overwritten with
            // kTableDamaged.
            ReportBadDownload(kArchiveMissing, "CsvFiles.zip File Not Found Error");
            return;
        }
        // Whatever goes wrong from here on lies in the downloaded tables, which the next start must fetch afresh:
        // a cell that does not convert or a broken reference ends in the error box just as a missing file does.
        damaged =
            SubUtil::errorReported.Connect([](const std::string&) { Preferences::SetInt(kVersionKey, kTableDamaged); });
        LoadDownloadCSV();
    }
    try {
        for (const TableFile& file : kLoadOrder) file.setData(file.name);
        CheckCSVIntegrity();
    } catch (const std::exception& error) {
        // Reported while `damaged` is still connected, so an exception from a downloaded table
        // also marks the version.
        SubUtil::LogError(error.what());
        throw;
    }
    Seal();
    Log::Info("Table Load Complete");
}

void CsvManager::Seal() {
    // A second load replaces the tables, so the old hashes must not be compared with the new
    // contents.
    seals.clear();
    for (const TableFile& file : kLoadOrder) {
        // The language files have no fingerprint and are left out.
        if (file.fingerprint) seals.emplace_back(&file, file.fingerprint());
    }
}

// Hashes every sealed table again and reports each one that differs. Before the first completed
// load there are no seals, and nothing is reported.
void CsvManager::CheckSeal() {
    for (const auto& [file, fingerprint] : seals) {
        if (file->fingerprint() != fingerprint) SubUtil::LogError(fmt::format("CSV Modified Error : {}", file->name));
    }
}

void CsvManager::LoadBuiltIn() {
    // Set before LoadCsv, which would otherwise look for the archive. It stays set, so later reads
    // use the built-in files too.
    BuildSetting::isUseLocalCsv = true;
    // The earlier text wins a key, so old texts have to go before new ones are loaded, and
    // kBuiltInLanguage comes ahead of the files in kLoadOrder.
    LanguageCsv::Reset();
    LanguageCsv::SetData(kBuiltInLanguage);
    LoadCsv();
}

std::vector<std::string> CsvManager::TableNames() {
    std::vector<std::string> names;
    for (const TableFile& file : kLoadOrder) names.emplace_back(file.name);
    return names;
}

void CsvManager::LoadDownloadCSV() {
    if (!ZipManager::UnZipFiles(NetDownloadCsv::ArchivePath(), NetDownloadCsv::Path(), "", false)) {
        ReportBadDownload(kTableDamaged, "CsvFiles.zip Unpack Error");
    }
}

std::filesystem::path CsvManager::BuiltInFolder() {
    return Paths::Assets() / "3_CsvTable";
}

std::optional<std::string> CsvManager::ReadText(const std::string& csvName) {
    // With downloaded tables in use, "character" comes from the download folder, but
    // "language_fix" still comes from the assets.
    const bool builtIn = BuildSetting::isUseLocalCsv || csvName == kBuiltInLanguage;
    return builtIn ? ReadBuiltIn(csvName) : ReadDownloaded(csvName);
}

}  // namespace vorak
