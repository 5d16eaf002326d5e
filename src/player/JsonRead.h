// Strict reading of the server's JSON. A required member that is missing or of the wrong type throws, naming its key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace vorak {

// The member `key` of `object`, or null when there is none.
const Json* FindMember(const Json& object, std::string_view key);
const Json& ReadMember(const Json& object, std::string_view key);

int ReadInt(const Json& object, std::string_view key);
int ReadInt(const Json& object, std::string_view key, int whenAbsent);
bool ReadBool(const Json& object, std::string_view key);
std::string ReadText(const Json& object, std::string_view key);
const Json& ReadArray(const Json& object, std::string_view key);
std::vector<int> ReadInts(const Json& object, std::string_view key);

// One record for each element of the array `key`, made by `read`.
template <class Read>
auto ReadList(const Json& object, std::string_view key, Read read) {
    std::vector<decltype(read(object))> list;
    for (const Json& element : ReadArray(object, key)) list.push_back(read(element));
    return list;
}

}  // namespace vorak
