// One account, open for one transaction: what every rule works on.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "server/Catalogue.h"
#include "server/Refusal.h"
#include "server/rules/Calendar.h"
#include "server/store/Account.h"

namespace vorak::server {

class Store;

// What a visit has granted, for the answer's "reward".
struct Loot {
    struct Cards {
        int count = 0;
        int surplus = 0;  // those of `count` that were paid in gold
        int surplusGold = 0;
    };

    std::map<int, int> goods;
    std::map<int, Cards> characters;
    std::map<int, Cards> profiles;
    std::vector<int> boxes;

    bool Empty() const { return goods.empty() && characters.empty() && profiles.empty(); }
};

struct Visit {
    Account account;
    Store& store;
    const Catalogue& catalogue;
    int now;
    Calendar calendar{catalogue.schedule, now};
    Loot loot;
    std::set<int> changedCharacters;
    // The number of the pass that the players of this server met first.
    int firstPass = 1;

    // The calendar as it stood when the open run began.
    Calendar RunCalendar() const { return {catalogue.schedule, account.run.startedAt}; }
};

}  // namespace vorak::server
