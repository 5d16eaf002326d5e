// The members of an answer's "ret", in the form the client reads.
#pragma once

#include <vector>

#include "platform/Json.h"
#include "server/rules/Visit.h"
#include "server/store/Boards.h"
#include "server/wire/Object.h"

namespace vorak::server::wire {

Json User(const Account& account);
Json AllGoods(const Account& account);
Json Characters(const Account& account, const std::set<int>& ids);
Json Decks(const Account& account);
Json Reward(const Loot& loot);
Json Products(const Shop& shop);
Json PurchaseHistory(const Account& account);
Json RegionRewards(const Account& account);
Json Survival(const Account& account);
Json Battlefield(const Account& account);

Json Cave(const Visit& visit);
// The login leaves the boards out: the client asks again before it shows one.
enum class WithBoard { No, Yes };
Json Tower(const Visit& visit, WithBoard withBoard);
Json Hall(const Visit& visit, WithBoard withBoard);

inline constexpr int kBoardRows = 100;
Json StageRow(const Standing& standing);
// Rank 0 when the player is not on the board.
Standing OwnStanding(const Visit& visit, const std::string& board);

// The "global" of every answer after the login. The client empties what it lacks, so it is always whole.
Json Global(const Visit& visit);
Json DailyOffers(const Account& account);

}  // namespace vorak::server::wire
