// The player's saved preferences: ints and texts by key, in one private file of the data folder. Every change is
// written at once. The store follows Paths::Data().
#pragma once

#include <filesystem>
#include <string>

namespace vorak {

class Preferences {
public:
    static bool HasKey(const std::string& key);
    // The fallback also answers for a key that holds the other kind.
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static std::filesystem::path File();
};

}  // namespace vorak
