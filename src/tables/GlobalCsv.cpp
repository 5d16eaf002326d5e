/*
 * Turns the text values of the constants table into ints, floats and int lists. The getters differ
 * only in the converter they hand to Parse. Parse finds the row, converts it, and gives zero or an
 * empty list when either step fails.
 */
#include "tables/GlobalCsv.h"

#include "foundation/Strings.h"

namespace vorak {
namespace {

// A value that does not convert is reported like a missing one.
template <class Value>
Value Parse(const std::string& key, std::optional<Value> (*parse)(std::string_view)) {
    const auto* row = GlobalCsv::Find(key);
    if (auto value = row ? parse(row->value) : std::nullopt) return std::move(*value);
    csv::ReportMissingRow(GlobalCsv::Name(), key);
    return {};
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> list;
    for (const std::string_view piece : Strings::SplitViews(text, ',')) {
        const auto value = Strings::ParseInt(piece);
        // One bad piece rejects the whole list: "1,x,3" ends as an empty list, not as 1 and 3.
        if (!value) return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

}  // namespace

int GlobalCsv::GetInt(const std::string& key) {
    return Parse(key, Strings::ParseInt);
}

float GlobalCsv::GetFloat(const std::string& key) {
    return Parse(key, Strings::ParseFloat);
}

std::vector<int> GlobalCsv::GetIntList(const std::string& key) {
    return Parse(key, ParseIntList);
}

}  // namespace vorak
