#include "platform/Preferences.h"

#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace vorak {
namespace {

std::filesystem::path loadedFile;
Json loaded;

Json Read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return Json::object();
    Json values = Json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (values.is_object()) return values;

    // It may hold the only copy of a guest's id, so it is kept for rescue, and so is any copy set aside before.
    std::error_code error;
    std::filesystem::path aside = file.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged.{}", file.string(), copy);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Warning(fmt::format("The preferences are damaged and could not be set aside: {}", error.message()));
    } else {
        Log::Warning(fmt::format("The preferences are damaged and were set aside as {}", aside.string()));
    }
    return Json::object();
}

Json& Values() {
    if (const auto file = Preferences::File(); file != loadedFile) {
        loaded = Read(file);
        loadedFile = file;
    }
    return loaded;
}

// A full disk does not end the game: the values hold for this run, and the next change tries again.
void Save() {
    try {
        Files::Write(loadedFile, loaded.dump(2, ' ', false, Json::error_handler_t::replace), Files::Access::OwnerOnly);
    } catch (const std::system_error& error) {
        Log::Warning(fmt::format("The preferences could not be saved: {}", error.what()));
    }
}

void Store(const std::string& key, Json value) {
    Json& slot = Values()[key];
    if (slot == value) return;
    slot = std::move(value);
    Save();
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json value = Values().value(key, Json());
    // A hand-edited file may hold any number; one that does not fit counts as none.
    using Limits = std::numeric_limits<int>;
    const bool fits =
        value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
    return fits ? value.get<int>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json value = Values().value(key, Json());
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Store(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    Values().clear();
    Save();
}

std::filesystem::path Preferences::File() {
    return Paths::Data() / "preferences.json";
}

}  // namespace vorak
