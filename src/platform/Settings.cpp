/*
 * Holds the settings as one JSON tree behind a lock. Load builds a complete tree from the defaults
 * and the checked overrides before it replaces the old one; without Load, the first lookup reads
 * the defaults. The getters and Set find their value through Value, and the getters also compare
 * its kind with the type asked for.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include <fmt/format.h>

#include "platform/Files.h"
#include "platform/Paths.h"

namespace vorak {
namespace {

std::mutex lock;
Json values;

Json ReadObject(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw SettingsError(fmt::format("{}: cannot read the settings file", file.string()));
    try {
        Json object = Json::parse(*text);
        if (object.is_object()) return object;
        throw SettingsError(fmt::format("{}: the settings must be a JSON object", file.string()));
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text around the fault, which may be a key.
        const auto line = std::ranges::count(std::string_view(*text).substr(0, error.byte - 1), '\n') + 1;
        throw SettingsError(fmt::format("{}:{}: the settings are not valid JSON", file.string(), line));
    } catch (const Json::out_of_range&) {
        throw SettingsError(fmt::format("{}: a number in the settings is too large", file.string()));
    }
}

Json ReadDefaults() {
    return ReadObject(Paths::Config() / "settings.json");
}

bool IsInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    // Compared as doubles, which hold both limits exactly, because converting to int first could
    // wrap: 3000000000 is refused here.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

std::string KindOf(const Json& value) {
    return IsInt(value) ? "whole number" : value.type_name();
}

// Merges key by key, so {"links": {"news": "x"}} changes links.news alone; a value that is no
// object, such as an array, is replaced whole.
void Override(Json& target, const Json& overrides, const std::string& prefix, const std::filesystem::path& file) {
    for (const auto& [key, value] : overrides.items()) {
        const std::string path = prefix + key;
        const auto known = target.find(key);
        if (known == target.end()) {
            // Dumped as JSON so that quotes and line breaks in an unknown key are escaped and the
            // message stays on one line.
            throw SettingsError(fmt::format("{}: there is no setting {}", file.string(), Json(path).dump()));
        }
        if (KindOf(*known) != KindOf(value)) {
            throw SettingsError(fmt::format("{}: \"{}\" must be a JSON {}", file.string(), path, KindOf(*known)));
        }
        if (value.is_object()) {
            Override(*known, value, path + ".", file);
        } else {
            *known = value;
        }
    }
}

// The caller holds the lock.
Json& Value(std::string_view path) {
    if (values.is_null()) values = ReadDefaults();
    std::string pointer = fmt::format("/{}", path);
    // "links.news" becomes the pointer "/links/news".
    std::ranges::replace(pointer, '.', '/');
    const Json::json_pointer location(pointer);
    if (!values.contains(location)) throw SettingsError(fmt::format("There is no setting \"{}\"", path));
    return values.at(location);
}

template <class T>
T Get(std::string_view path) {
    const std::lock_guard guard(lock);
    const Json& value = Value(path);
    const std::string kind = KindOf(T{});
    if (KindOf(value) != kind) throw SettingsError(fmt::format("The setting \"{}\" is no {}", path, kind));
    return value.get<T>();
}

}  // namespace

void Settings::Load(const std::filesystem::path& overrides) {
    Json loaded = ReadDefaults();
    if (!overrides.empty()) Override(loaded, ReadObject(overrides), "", overrides);
    // Reached only when all reading and checking succeeded, so a failed load leaves the earlier
    // settings in place.
    const std::lock_guard guard(lock);
    values = std::move(loaded);
}

std::string Settings::GetString(std::string_view path) {
    return Get<std::string>(path);
}

int Settings::GetInt(std::string_view path) {
    return Get<int>(path);
}

bool Settings::GetBool(std::string_view path) {
    return Get<bool>(path);
}

void Settings::Set(std::string_view path, const Json& value) {
    const std::lock_guard guard(lock);
    // Value refers into the shared tree, so the assignment must happen under the lock.
    Value(path) = value;
}

}  // namespace vorak
