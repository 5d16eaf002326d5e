/*
 * Looks up members of a JSON object and checks their type before converting them. The readers
 * build on one another: FindMember searches, ReadMember insists on a result, and the typed readers
 * add their own check. Failures end in Reject, which throws a runtime_error.
 */
#include "player/JsonRead.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace vorak {
namespace {

// The value stays out of the message: it may be a secret.
[[noreturn]] void Reject(std::string_view key, std::string_view problem) {
    throw std::runtime_error(fmt::format("The member \"{}\" of the server's answer {}", key, problem));
}

int ToInt(const Json& value, std::string_view key) {
    if (!value.is_number()) Reject(key, "is not a number");
    // A double holds every int exactly, so the range can be tested before the cast, which would be
    // undefined for a value that does not fit. 3000000000 is rejected, while 7.9 is accepted and
    // becomes 7.
    const auto number = value.get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Reject(key, "is out of range");
    }
    return static_cast<int>(number);
}

}  // namespace

const Json* FindMember(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    // The pointer leads into `object` and must not outlive it.
    return member == object.end() ? nullptr : &*member;
}

const Json& ReadMember(const Json& object, std::string_view key) {
    const Json* member = FindMember(object, key);
    if (!member) Reject(key, "is missing");
    return *member;
}

int ReadInt(const Json& object, std::string_view key) {
    return ToInt(ReadMember(object, key), key);
}

int ReadInt(const Json& object, std::string_view key, int whenAbsent) {
    const Json* member = FindMember(object, key);
    // The fallback covers only an absent member; one of the wrong type still throws.
    return member ? ToInt(*member, key) : whenAbsent;
}

bool ReadBool(const Json& object, std::string_view key) {
    const Json& member = ReadMember(object, key);
    if (!member.is_boolean()) Reject(key, "is not a flag");
    return member.get<bool>();
}

std::string ReadText(const Json& object, std::string_view key) {
    const Json& member = ReadMember(object, key);
    if (!member.is_string()) Reject(key, "is not a text");
    return member.get<std::string>();
}

const Json& ReadArray(const Json& object, std::string_view key) {
    const Json& member = ReadMember(object, key);
    if (!member.is_array()) Reject(key, "is not a list");
    return member;
}

std::vector<int> ReadInts(const Json& object, std::string_view key) {
    // Elements have no key of their own, so an error names the array's.
    return ReadList(object, key, [key](const Json& element) { return ToInt(element, key); });
}

}  // namespace vorak
