// Addresses, ports, keys and build flags. config/settings.json holds every default; a second file may override single
// values. A value is named by its path, as in "links.news".
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace vorak {

// Its text is one line that names the file and the setting, and never a value.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    // Reads the defaults, then `overrides` unless it is empty. Without a call, the defaults are read on first use.
    // Throws SettingsError for an unreadable or malformed file, an unknown setting or a value of the wrong kind.
    static void Load(const std::filesystem::path& overrides = {});

    // These throw SettingsError for a path that names no such value.
    static std::string GetString(std::string_view path);
    static int GetInt(std::string_view path);
    static bool GetBool(std::string_view path);
    // Overrides one value.
    static void Set(std::string_view path, const Json& value);
};

}  // namespace vorak
