// The attributes of one template element. Each getter gives `fallback` for an absent attribute and throws, naming file
// and line, for a malformed one. An attribute that nobody reads is an error too, which catches misspellings.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace vorak {

// Its message begins with the file and line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Attributes {
public:
    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    // As GetString, with "@KEY" translated.
    std::string GetText(std::string_view name) const;
    bool GetBool(std::string_view name, bool fallback) const;
    int GetInt(std::string_view name, int fallback) const;
    float GetFloat(std::string_view name, float fallback) const;
    // Numbers with blanks between them; empty when absent.
    std::vector<float> GetFloats(std::string_view name) const;
    // "x y", or one number for both.
    Vec2 GetVec2(std::string_view name, Vec2 fallback) const;
    // "left top right bottom", "horizontal vertical", or one number for all.
    Insets GetInsets(std::string_view name, Insets fallback) const;
    Color GetColor(std::string_view name, Color fallback) const;
    // The position of the value among `words`, as an enumerator.
    template <class Enum>
    Enum GetEnum(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) const {
        return static_cast<Enum>(GetChoice(name, words, static_cast<int>(fallback)));
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    // For the template reader.
    struct Entry {
        std::string name;
        std::string value;
        mutable bool read = false;
    };
    std::vector<Entry> entries;
    std::string origin;

private:
    const std::string* Lookup(std::string_view name) const;
    int GetChoice(std::string_view name, std::initializer_list<std::string_view> words, int fallback) const;
};

}  // namespace vorak
