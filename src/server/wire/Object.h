// Builds JSON objects by moving their members in. A braced Json initialiser makes an array of every pair first,
// which costs an answer several times as much.
#pragma once

#include <initializer_list>
#include <ranges>

#include "platform/Json.h"

namespace vorak::server::wire {

struct Member {
    const char* key;
    mutable Json value;  // the elements of an initialiser list are const
};

inline Json Object(std::initializer_list<Member> members) {
    Json::object_t object;
    object.reserve(members.size());
    for (const Member& member : members) object.emplace_back(member.key, std::move(member.value));
    return object;
}

template <class Range, class Write>
Json Array(const Range& elements, Write write) {
    Json::array_t array;
    array.reserve(std::ranges::size(elements));
    for (const auto& element : elements) array.push_back(write(element));
    return array;
}

}  // namespace vorak::server::wire
