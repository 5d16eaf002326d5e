// Spending, regenerating and granting: every change of goods and every reward goes through here.
#pragma once

#include <string>

#include "foundation/GameTypes.h"
#include "server/rules/Visit.h"

namespace vorak::server {

int Balance(const Account& account, int goodsId);
// The amount at which stamina, gold keys, tickets or tokens count as full.
int FullAmount(const Account& account, int goodsId);
// Adds without overflowing.
int AddCapped(int amount, int more, int cap = 2'000'000'000);

// Adds the stamina and tickets that are due, and starts or stops their timers.
void Regenerate(Visit& visit);
// Refuses when the balance is short.
void Spend(Visit& visit, int goodsId, int amount);
// Adds goods that the client does not present as a reward.
void Deposit(Visit& visit, int goodsId, int amount);

// Grants a box, goods, character cards or a profile, and notes it in the visit's loot.
void Grant(Visit& visit, int rewardId, int count);
// Box 0 holds nothing.
void OpenBox(Visit& visit, int boxId);
void GainAccountExp(Visit& visit, int exp);

// Gives the mail its serial and delivers it. Its texts are "#{key}_TITLE" and "#{key}_DESC".
void SendMail(Visit& visit, PostType type, const std::string& key, Mail mail);

}  // namespace vorak::server
