// The season-end rewards of a ranking, best ranks first.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct RankBracket {
    int id{};
    int rankMin{};
    int rankMax{};  // inclusive; -1 on an open-ended last bracket
    int gachaId{};
};

}  // namespace csv

template <class Self>
class BracketTable : public Table<Self, csv::RankBracket> {
public:
    // The first bracket that holds the rank; the last one when none does.
    static const csv::RankBracket& GetCurrentRewardData(int rank) {
        const auto* bracket =
            Self::FindFirst([rank](const auto& row) { return row.rankMin <= rank && rank <= row.rankMax; });
        return bracket ? *bracket : Self::Last();
    }
};

}  // namespace vorak
