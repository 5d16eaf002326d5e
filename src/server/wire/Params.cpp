/*
 * Reads typed values out of a request's JSON object and refuses through Require what does not fit.
 * Bool, Text, Ints and Objects go through At for presence and type, and whole numbers through
 * ToInt for their range.
 */
#include "server/wire/Params.h"

#include "server/Refusal.h"

namespace vorak::server {
namespace {

int ToInt(const Json& value, int min, int max) {
    Require(value.is_number_integer(), ErrorCode::BadRequest);
    // A double holds any integer closely enough to compare, where 64 bits would wrap the largest.
    const auto number = value.get<double>();
    Require(number >= min && number <= max, ErrorCode::BadRequest);
    return static_cast<int>(number);
}

}  // namespace

const Json& Params::At(const char* key, Json::value_t type) const {
    Require(Has(key) && object_.at(key).type() == type, ErrorCode::BadRequest);
    return object_.at(key);
}

// Does not use At, which wants one exact type, because the parser stores 5 as unsigned and -5 as
// signed.
int Params::Int(const char* key, int min, int max) const {
    Require(Has(key), ErrorCode::BadRequest);
    return ToInt(object_.at(key), min, max);
}

bool Params::Bool(const char* key) const {
    return At(key, Json::value_t::boolean).get<bool>();
}

std::string Params::Text(const char* key, std::size_t maxBytes) const {
    auto text = At(key, Json::value_t::string).get<std::string>();
    Require(!text.empty() && text.size() <= maxBytes, ErrorCode::BadRequest);
    return text;
}

std::vector<int> Params::Ints(const char* key) const {
    std::vector<int> numbers;
    for (const Json& element : At(key, Json::value_t::array)) numbers.push_back(ToInt(element, 0, kAnyAmount));
    return numbers;
}

std::vector<Params> Params::Objects(const char* key) const {
    std::vector<Params> objects;
    // Each Params refers to the element inside the request, so the request must outlive the
    // vector.
    for (const Json& element : At(key, Json::value_t::array)) objects.emplace_back(element);
    return objects;
}

}  // namespace vorak::server
