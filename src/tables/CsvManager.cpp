#include "tables/CsvManager.h"

#include "foundation/BuildSetting.h"
#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "tables/Tables.h"
#include "tables/download/NetDownloadCsv.h"
#include "tables/download/ZipManager.h"

namespace vorak {
namespace {

struct TableFile {
    const char* name;
    void (*setData)(const std::string& tableName);
};

// "ai" needs "character" and "character_level", and among the language files the earlier one wins a key.
constexpr TableFile kLoadOrder[] = {
    {"global", GlobalCsv::SetData},
    {"player_level", PlayerLevelCsv::SetData},
    {"character", CharacterCsv::SetData},
    {"character_level", CharacterLevelCsv::SetData},
    {"character_stat", CharacterStatCsv::SetData},
    {"character_profile", CharacterProfileCsv::SetData},
    {"theme", ThemeCsv::SetData},
    {"region", RegionCsv::SetData},
    {"region_reward", RegionRewardCsv::SetData},
    {"waveSet", WaveSetCsv::SetData},
    {"stageSkillSet", StageSkillSetCsv::SetData},
    {"monster_set", MonsterSetCsv::SetData},
    {"monster", MonsterCsv::SetData},
    {"monster_pattern", MonsterPatternCsv::SetData},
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
    {"reward_gachas", RewardGachaCsv::SetData},
    {"reward_piece", RewardPieceCsv::SetData},
    {"skill_condition", ConditionCsv::SetData},
    {"skill_piece", SkillPieceCsv::SetData},
    {"skill_player", PlayerSkillCsv::SetData},
    {"skill_monster", MonsterSkillCsv::SetData},
    {"skill_stage", StageSkillCsv::SetData},
    {"seasonPass", SeasonPassCsv::SetData},
    {"missions", MissionCsv::SetData},
    {"pvp_rank", PvPRankCsv::SetData},
    {"ai", AICsv::SetData},
    {"ai_name", AINameCsv::SetData},
    {"prohibited_words", ProhibitedWordCsv::SetData},
    {"event_rubyConsume", EventRubyConsumeCsv::SetData},
    {"event_rubyCharge", EventRubyChargeCsv::SetData},
    {"event_levelUp", EventLevelUpCsv::SetData},
    {"event_attendance", EventAttendanceCsv::SetData},
    {"tower_reward", TowerRewardCsv::SetData},
    {"quest", QuestCsv::SetData},
    {"cave", CaveCsv::SetData},
    {"hall_reward", HallRewardCsv::SetData},
    {"hall_reward_mission", HallMissionRewardCsv::SetData},
    {"awakening", AwakeningCsv::SetData},
    {"awakening_level", AwakeningLevelCsv::SetData},
    {"quest_rune", RuneQuestCsv::SetData},
};

void ReportBadDownload(int version, std::string_view message) {
    Preferences::SetInt(CsvManager::kVersionKey, version);
    SubUtil::LogError(message);
}

std::optional<std::string> ReadBuiltIn(const std::string& csvName) {
    const auto text = Files::Read(CsvManager::BuiltInFolder() / (csvName + ".csv"));
    if (text) return Strings::FromBytes(*text);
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
    if (!BuildSetting::isUseLocalCsv) {
        if (!std::filesystem::exists(NetDownloadCsv::ArchivePath())) {
            ReportBadDownload(kArchiveMissing, "CsvFiles.zip File Not Found Error");
            return;
        }
        LoadDownloadCSV();
    }
    try {
        for (const TableFile& file : kLoadOrder) file.setData(file.name);
        CheckCSVIntegrity();
    } catch (const std::exception& error) {
        SubUtil::LogError(error.what());
        throw;
    }
    Log::Info("Table Load Complete");
}

void CsvManager::LoadBuiltIn() {
    BuildSetting::isUseLocalCsv = true;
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
    const bool builtIn = BuildSetting::isUseLocalCsv || csvName == kBuiltInLanguage;
    return builtIn ? ReadBuiltIn(csvName) : ReadDownloaded(csvName);
}

}  // namespace vorak
