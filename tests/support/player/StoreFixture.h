// A few characters, levels and constants for tests of the stores, with a stopped clock and empty preferences.
#pragma once

#include <gtest/gtest.h>

#include "platform/Json.h"
#include "support/foundation/FatalReports.h"
#include "support/platform/TempDataFolder.h"
#include "support/tables/TestTables.h"

namespace vorak {

class StoreFixture : public testing::Test {
protected:
    static constexpr int kNow = 1'700'000'000;
    // The starters, of grade 1.
    static constexpr int kKnight = 200001;
    static constexpr int kArcher = 200002;
    // Grade 2, starts at level 2 and can be awakened. Its id is below those of the last two.
    static constexpr int kMage = 200003;
    static constexpr int kThief = 200004;
    static constexpr int kMonk = 200005;

    StoreFixture();

    // Parts of answers.
    static Json User(int level = 1, int exp = 0);
    static Json Character(int id, int level = 1);
    static Json GoodsBlock(int gold, int ruby = 0);
    // A reward of nothing, with `members` on top.
    static Json Reward(const Json& members = Json::object());
    // An account that owns the starters, with two decks of them.
    static Json LoginAnswer();
    static void LogIn();

    TempDataFolder data;
    FatalReports fatal;
};

}  // namespace vorak
