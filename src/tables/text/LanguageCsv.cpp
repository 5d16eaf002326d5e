/*
 * Holds the merged texts and looks them up in the current language. SetData reads a file and
 * passes its rows to Merge, which adds them to `data` and hooks GetString into SubUtil. Both forms
 * of GetString go through FindText, which picks the column at the moment of the call, so a
 * language change needs no reloading. Listeners of languageChosen are told after currentLanguage
 * is set.
 */
#include "tables/text/LanguageCsv.h"

#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "tables/Table.h"

namespace vorak {
namespace {

using Column = std::string LanguageCsv::Data::*;

constexpr const char* kLanguageKey = "SaveSystemLanguage";

// Null for a language that the game does not speak.
Column ColumnOf(int language) {
    using Data = LanguageCsv::Data;
    switch (language) {
        case SystemLanguage::English: return &Data::english;
        case SystemLanguage::French: return &Data::french;
        case SystemLanguage::German: return &Data::german;
        case SystemLanguage::Japanese: return &Data::japanese;
        case SystemLanguage::Korean: return &Data::korean;
        case SystemLanguage::Spanish: return &Data::spanish;
        case SystemLanguage::ChineseSimplified: return &Data::chineseSimplified;
        case SystemLanguage::ChineseTraditional: return &Data::chineseTraditional;
        default: return nullptr;
    }
}

// Null only for a missing key; a key whose text is empty is still found. The pointer leads into
// `data` and must not be kept across Reset.
const std::string* FindText(const std::string& key) {
    const auto row = LanguageCsv::data.find(key);
    if (row == LanguageCsv::data.end()) return nullptr;
    const Column column = ColumnOf(LanguageCsv::currentLanguage);
    // SetLanguage takes a code unchecked, so a language without a column reads as English here.
    return column ? &(row->second.*column) : &row->second.english;
}

}  // namespace

tsl::ordered_map<std::string, LanguageCsv::Data> LanguageCsv::data;
std::unordered_map<std::string, int> LanguageCsv::data_length;

void LanguageCsv::GetLanguage() {
    currentLanguage = Preferences::GetInt(kLanguageKey, Device::Language());
    // SetLanguage saves English over the unsupported choice and emits the signal itself; returning
    // here keeps listeners from being told twice.
    if (!ColumnOf(currentLanguage)) return SetLanguage(SystemLanguage::English);
    languageChosen.Emit();
}

void LanguageCsv::SetLanguage(int lan) {
    currentLanguage = lan;
    Preferences::SetInt(kLanguageKey, lan);
    languageChosen.Emit();
}

// The file names have to go along with the texts, or merging the same files again would throw.
void LanguageCsv::Reset() {
    data.clear();
    data_length.clear();
}

void LanguageCsv::SetData(const std::string& tableName) {
    Merge(tableName, csv::RequireRows<Data>(tableName));
}

void LanguageCsv::Merge(const std::string& tableName, std::vector<Data> rows) {
    auto file = csv::IndexRows<std::string>(std::move(rows), tableName);
    // Registers the file before a row reaches `data`, so a second load is refused with the texts
    // untouched. The count includes rows dropped below: a file of 3 rows with 1 known key records
    // 3 and adds 2.
    if (!data_length.try_emplace(tableName, static_cast<int>(file.size())).second) {
        throw TableError(fmt::format("The language file {} is already loaded", tableName));
    }
    for (auto row = file.begin(); row != file.end(); ++row) {
        // On a known key the earlier text stays. The map holds the key apart from the row, so it
        // can still be logged after the move.
        if (!data.try_emplace(row.key(), std::move(row.value())).second) {
            Log::Warning("중복된 테이블 키값이 들어감!! 테이블 명 : LanguageCsv 값 : " + row.key());
        }
    }
    // Reached only when the merge went through; a throw above leaves the hook as it was.
    SubUtil::localize = GetString;
}

std::string LanguageCsv::GetString(const std::string& key) {
    if (const std::string* text = FindText(key)) return *text;
    Log::Warning(kMissingText + key);
    return key;
}

std::string LanguageCsv::GetFormatted(const std::string& key, std::span<const FormatArg> value) {
    if (const std::string* text = FindText(key)) return FormatList(*text, value);
    SubUtil::LogError(kMissingText + key);
    return key;
}

bool LanguageCsv::ContainsKey(const std::string& key) {
    return data.contains(key);
}

}  // namespace vorak
