// The parameters of a request. Nothing in them is trusted: a missing key, a wrong type or a number out of range
// is refused as a bad request.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace vorak::server {

class Params {
public:
    static constexpr int kAnyAmount = std::numeric_limits<int>::max();

    // Views `object`, which must outlive it.
    explicit Params(const Json& object) : object_(object) {}

    int Int(const char* key, int min = 0, int max = kAnyAmount) const;
    bool Bool(const char* key) const;
    bool Has(const char* key) const { return object_.contains(key); }
    // Never empty.
    std::string Text(const char* key, std::size_t maxBytes) const;
    std::vector<int> Ints(const char* key) const;
    std::vector<Params> Objects(const char* key) const;

private:
    const Json& At(const char* key, Json::value_t type) const;

    const Json& object_;
};

}  // namespace vorak::server
