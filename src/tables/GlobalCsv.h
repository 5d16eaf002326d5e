// The tunable constants of the game, by key.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Global {
    std::string key;
    std::string value;
};

}  // namespace csv

class GlobalCsv : public Table<GlobalCsv, csv::Global, std::string> {
public:
    // A missing key, or a value of another kind, is a fatal report and gives 0 or the empty text.
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key) { return GetData(key).value; }
    // A value that lists ints with commas between them.
    static std::vector<int> GetIntList(const std::string& key);
};

}  // namespace vorak
