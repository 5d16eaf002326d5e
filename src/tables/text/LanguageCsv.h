// Every text of the game in eight languages, merged from several files. A key keeps the text of the first file that
// holds it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/Format.h"
#include "platform/Device.h"
#include "platform/Signal.h"

namespace vorak {

class LanguageCsv {
public:
    // What the report of a missing key begins with.
    static constexpr const char* kMissingText = "없는 랭기지 파일 : ";

    struct Data {
        std::string key;
        std::string korean;
        std::string english;
        std::string spanish;
        std::string french;
        std::string german;
        std::string chineseSimplified;
        std::string chineseTraditional;
        std::string japanese;
    };

    // Chooses the saved language, or else the device's; English when that is not one of the eight.
    static void GetLanguage();
    // Takes and saves a SystemLanguage code.
    static void SetLanguage(int lan);

    static void Reset();
    // Merges one file. Throws TableError, and merges nothing, when it cannot be read, holds a key twice or was
    // already merged.
    static void SetData(const std::string& tableName);
    static void Merge(const std::string& tableName, std::vector<Data> rows);

    // A missing key shows as itself, with a warning.
    static std::string GetString(const std::string& key);
    // Fills the text's placeholders. Here a missing key is a fatal report.
    template <class... Args>
    static std::string GetString(const std::string& key, const Args&... value) {
        return GetFormatted(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(value)...});
    }
    static bool ContainsKey(const std::string& key);

    static inline int currentLanguage = SystemLanguage::English;
    static inline Signal<> languageChosen;
    static tsl::ordered_map<std::string, Data> data;
    // The number of rows of each merged file.
    static std::unordered_map<std::string, int> data_length;

private:
    static std::string GetFormatted(const std::string& key, std::span<const FormatArg> value);
};

}  // namespace vorak
