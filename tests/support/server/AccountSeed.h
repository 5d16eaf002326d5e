// Puts accounts into a test server's database, so that a test can start far into the game. The server may be running.
//
//     AccountSeed seed(server.DataFolder());
//     const int srl = seed.Add({.channelId = "guest-1", .level = 10, .stagesCleared = 12, .rubies = 5000});
//     seed.Edit(srl, [](server::Account& account) { account.characters[200012] = {.level = 8, .exp = 99}; });
//     seed.RankInTower(seed.Add({.channelId = "rival", .name = "Rival"}), 9000);
//
// The client then logs in as a guest with that channel id. On first use the server adds the starters and the decks,
// fills keys and tokens, and begins the day, pass and seasons; edit those parts only after a login.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "server/store/Store.h"

namespace vorak {

// A player who has finished the tutorial.
struct SeededPlayer {
    std::string channelId = "guest";
    std::string name = "Tester";  // empty when none has been chosen
    int level = 1;
    int stagesCleared = 0;  // on normal
    int gold = 0;
    int rubies = 0;
    int runes = 0;  // of each kind
    int stamina = 60;
    int tickets = 5;
    int trophies = 0;
};

class AccountSeed {
public:
    // The season of the tower and of the hall at ServerProcess::kStartTime.
    static constexpr int kFirstSeason = 1;

    explicit AccountSeed(const std::filesystem::path& dataFolder) : store_(dataFolder) {}

    // Returns the serial.
    int Add(const SeededPlayer& player);
    void Edit(int srl, const std::function<void(server::Account&)>& edit);
    server::Account Read(int srl);

    // The rows show the five starters as the squad.
    void RankInTower(int srl, int score, int floor = 1);
    void RankInHall(int srl, int damage);
    void RankInStage(int srl, int stage, int difficulty, int milliseconds);

private:
    server::Store store_;
};

}  // namespace vorak
