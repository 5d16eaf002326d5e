/*
 * Searches a text for the listed words as substrings, so a word also counts inside a longer one,
 * as "bad" in "badge". The first match in table order is the one logged.
 */
#include "tables/text/ProhibitedWordCsv.h"

#include "platform/Log.h"

namespace vorak {

bool ProhibitedWordCsv::FindWord(std::string_view strText) {
    const Data* word =
        FindFirst([&](const Data& row) { return strText.find(row.prohibitWord) != std::string_view::npos; });
    if (word) Log::Info("비속어 감지 : " + word->prohibitWord);
    return word != nullptr;
}

}  // namespace vorak
