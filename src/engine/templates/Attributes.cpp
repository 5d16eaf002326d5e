/*
 * Turns the text of a template element's attributes into typed values. The getters go through
 * Lookup, which also marks the entry as read, so the template builder can report entries that no
 * one asked for. An absent or empty value yields the fallback, and a malformed one ends in Fail,
 * whose exception carries the element's origin. Numbers for vectors and insets share GetFloats,
 * and booleans and enumerators share GetChoice.
 */
#include "engine/templates/Attributes.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/templates/Templates.h"

namespace vorak {

const std::string* Attributes::Lookup(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name != name) continue;
        // Marked even when the value is empty or turns out malformed, and by Has as well: asking
        // is what counts.
        entry.read = true;
        // An empty value is what a piece passes on for a parameter that was not given.
        return entry.value.empty() ? nullptr : &entry.value;
    }
    return nullptr;
}

void Attributes::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}: {}", origin, problem));
}

std::string Attributes::GetString(std::string_view name, std::string_view fallback) const {
    const std::string* value = Lookup(name);
    return value ? *value : std::string(fallback);
}

std::string Attributes::GetText(std::string_view name) const {
    std::string text = GetString(name);
    // Without a translator installed the text stays as it is, with its '@'.
    return text.starts_with('@') && Templates::translate ? Templates::translate(text.substr(1)) : text;
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
    return GetChoice(name, {"false", "true"}, fallback ? 1 : 0) == 1;
}

int Attributes::GetInt(std::string_view name, int fallback) const {
    const std::string* text = Lookup(name);
    if (!text) return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The parse must reach the string's closing zero: "12px" stops at 'p' and fails, as does a
    // number too large for an int.
    if (error != std::errc{} || *end != '\0') Fail(fmt::format("{}=\"{}\" is no whole number", name, *text));
    return value;
}

// "10 20" gives {10, 20}. A value of blanks alone gives an empty list, which the callers treat
// like an absent attribute.
std::vector<float> Attributes::GetFloats(std::string_view name) const {
    std::vector<float> numbers;
    const std::string* text = Lookup(name);
    if (!text) return numbers;
    for (const char *at = text->data(), *end = at + text->size(); at != end;) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        // The new element is added first and the number is parsed straight into it, so the check
        // below looks at back().
        const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
        // Sizes and positions become whole pixels, which neither infinity nor not-a-number has.
        if (error != std::errc{} || !std::isfinite(numbers.back())) {
            Fail(fmt::format("{}=\"{}\" is not made of numbers", name, *text));
        }
        at = next;
    }
    return numbers;
}

float Attributes::GetFloat(std::string_view name, float fallback) const {
    const auto numbers = GetFloats(name);
    if (numbers.size() > 1) Fail(fmt::format("{} takes one number", name));
    return numbers.empty() ? fallback : numbers[0];
}

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
    const auto numbers = GetFloats(name);
    if (numbers.size() > 2) Fail(fmt::format("{} takes one or two numbers", name));
    // With a single number front and back are the same element, so "5" gives {5, 5}.
    return numbers.empty() ? fallback : Vec2{numbers.front(), numbers.back()};
}

Insets Attributes::GetInsets(std::string_view name, Insets fallback) const {
    const auto n = GetFloats(name);
    switch (n.size()) {
        case 0: return fallback;
        case 1:
        // "10 20" gives left 10, top 20, right 10, bottom 20; a lone number fills all four.
        case 2: return {n.front(), n.back(), n.front(), n.back()};
        case 4: return {n[0], n[1], n[2], n[3]};
        default: Fail(fmt::format("{} takes one, two or four numbers", name));
    }
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
    const std::string* text = Lookup(name);
    if (!text) return fallback;
    const auto color = Color::Parse(*text);
    if (!color) Fail(fmt::format("{}=\"{}\" is no colour", name, *text));
    return *color;
}

// Returns the index in `words`, so for GetEnum their order must match the enumerators' values,
// counted from 0. The fallback is passed through without a check against the words.
int Attributes::GetChoice(std::string_view name, std::initializer_list<std::string_view> words, int fallback) const {
    const std::string* text = Lookup(name);
    if (!text) return fallback;
    const auto* found = std::ranges::find(words, *text);
    if (found == words.end()) Fail(fmt::format("{}=\"{}\" is none of {}", name, *text, fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

}  // namespace vorak
