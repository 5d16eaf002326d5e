// The requests of a logged-in player, one function to a path. An endpoint changes the visit or throws a Refusal.
// It returns only what is special to its answer: Api adds the user, the goods, the loot and the characters changed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "server/rules/Visit.h"
#include "server/store/Boards.h"
#include "server/wire/Params.h"

namespace vorak::server {

using Endpoint = Json (*)(Visit& visit, const Params& params);
using Endpoints = std::map<std::string, Endpoint>;

Endpoints AccountEndpoints();
Endpoints CharacterEndpoints();
Endpoints StageEndpoints();
Endpoints ArenaEndpoints();
Endpoints PvPEndpoints();
Endpoints ShopEndpoints();
Endpoints ClaimEndpoints();

// What the login tells the client about an account.
Json LoginState(const Visit& visit);

// What the battles' starts and ends have in common.
void BeginRun(Visit& visit, Run run);
// Refuses unless a run of that kind is open, and closes it. Its other fields stay readable.
void EndRun(Visit& visit, RunKind kind);
void ReportMissions(Visit& visit, const Params& params);
int DeckIndex(const Visit& visit, const Params& params);
std::vector<SquadMember> SquadOf(const Account& account, int deckIndex);
// Stores the score unless the board holds a better one of this player.
void KeepBest(Visit& visit, const std::string& board, const Score& score);

}  // namespace vorak::server
