// How an account begins, and how it follows the clock while nobody uses it.
#pragma once

#include <vector>

#include "server/rules/Visit.h"

namespace vorak::server {

// Keeps who the player is, and replaces all progress with what the tutorial expects.
void ResetToStart(Visit& visit);
// Applies all that has come due: regeneration, new days, weeks and seasons with their reward mail, expired mail.
void CatchUp(Visit& visit);

std::vector<DailyOffer> DrawDailyOffers(const Shop& shop);
void MailCaveReward(Visit& visit, int caveNumber);

}  // namespace vorak::server
