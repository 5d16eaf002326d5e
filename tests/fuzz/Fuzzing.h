// What the fuzzers share. An input may be refused with an exception or a fatal report; it may not crash, hang or trip a
// sanitizer.
#pragma once

#include <cstdlib>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/Json.h"

namespace vorak {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Check(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "This does not hold: %s\n", claim);
    std::abort();
}

template <class Work>
void MayRefuse(const Work& work) {
    try {
        work();
    } catch (const std::exception&) {
        return;
    }
}

// Mostly numbers that mean something to the game, or that lie at an edge.
inline int SomeInt(FuzzedDataProvider& input) {
    const int base = input.PickValueInArray(
        {0, 0, 0, -8, 1000, 2000, 3000, 5000, 100000, 200000, 300000, INT32_MAX - 63, INT32_MIN});
    return input.ConsumeIntegralInRange(0, 7) == 0 ? input.ConsumeIntegral<int>()
                                                   : base + input.ConsumeIntegralInRange(0, 63);
}

inline Json SomeValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 11)) {
        case 5: return nullptr;
        case 6: return input.ConsumeBool();
        case 7: return input.ConsumeFloatingPoint<double>();
        case 8: return input.ConsumeRandomLengthString(24);
        case 9: return Json::array();
        case 10: return Json::object();
        case 11: return input.ConsumeIntegral<std::int64_t>();
        default: return SomeInt(input);
    }
}

// Replaces, removes or repeats one value somewhere inside a well-formed message. Random bytes would rarely get past
// the first missing key.
inline void Damage(Json& message, FuzzedDataProvider& input) {
    if (!message.is_structured() || message.empty()) {
        message = SomeValue(input);
        return;
    }
    const auto member = std::next(message.begin(), input.ConsumeIntegralInRange<long>(0, std::ssize(message) - 1));
    switch (input.ConsumeIntegralInRange(0, 15)) {
        case 13: *member = SomeValue(input); break;
        case 14: message.erase(member); break;
        case 15:
            if (message.is_array()) message.push_back(Json(*member));
            break;
        default: Damage(*member, input);
    }
}

inline Json Damaged(Json message, FuzzedDataProvider& input) {
    for (int edits = input.ConsumeIntegralInRange(0, 6); edits > 0; --edits) Damage(message, input);
    return message;
}

inline std::string TextOf(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vorak
