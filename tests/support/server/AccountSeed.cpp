/*
 * Writes accounts and ranking rows straight into the server's store, bypassing its web API.
 * Changes to an account load it, alter the copy and save it back within one Transact call. The
 * tower and hall rankings go through Edit, so that the account and its row on the board are
 * written together, while a stage ranking writes only to boards.
 */
#include "support/server/AccountSeed.h"

#include "foundation/GameTypes.h"
#include "support/tables/ServerProcess.h"

namespace vorak {
namespace {

using namespace server;

// Shown as the squad in hall and stage rows; the tower row carries none.
const std::vector<SquadMember> kStarters = {{200001}, {200002}, {200003}, {200004}, {200005}};

}  // namespace

int AccountSeed::Add(const SeededPlayer& player) {
    int srl = 0;
    store_.Transact([&] {
        // The store assigns the serial, so the new account has to be read back before its fields
        // can be filled.
        srl = store_.CreateAccount(0, player.channelId);
        Account account = Read(srl);
        account.name = player.name;
        account.registeredAt = ServerProcess::kStartTime;
        account.tutorialCleared = true;
        account.level = player.level;
        // Holds the stage after the last cleared one: 12 cleared gives 13, and a new player gets
        // 1.
        account.latestStage[Difficulty::Normal] = player.stagesCleared + 1;
        // Replaces all goods, so the runes have to be added after this.
        account.goods = {{Goods::Gold, player.gold},
                         {Goods::Ruby, player.rubies},
                         {Goods::Stamina, player.stamina},
                         {Goods::Ticket, player.tickets}};
        // Needs the rune ids to be consecutive from RuneFire to RuneDark.
        for (int rune = Goods::RuneFire; rune <= Goods::RuneDark; ++rune) account.goods[rune] = player.runes;
        account.survival = {.trophies = player.trophies, .topTrophies = player.trophies};
        store_.SaveAccount(account);
    });
    return srl;
}

void AccountSeed::Edit(int srl, const std::function<void(Account&)>& edit) {
    store_.Transact([&] {
        Account account = Read(srl);
        // Works on a local copy, so the callback must not keep the reference. If it throws, the
        // save is skipped.
        edit(account);
        store_.SaveAccount(account);
    });
}

Account AccountSeed::Read(int srl) {
    // Throws when no account has this serial.
    return store_.LoadAccount(srl).value();
}

void AccountSeed::RankInTower(int srl, int score, int floor) {
    Edit(srl, [&](Account& account) {
        account.towerSeason = kFirstSeason;
        account.towerTopScore = score;
        store_.SaveScore(TowerBoard(kFirstSeason), srl, {.merit = score, .reached = floor});
    });
}

void AccountSeed::RankInHall(int srl, int damage) {
    Edit(srl, [&](Account& account) {
        // Replaces the whole hall record, so ranking the same account again still leaves one try.
        account.hall = {.season = kFirstSeason, .tries = 1, .damage = {.amount = damage}};
        store_.SaveScore(HallBoard(kFirstSeason), srl,
                         {.merit = damage, .total = damage, .tries = 1, .squad = kStarters});
    });
}

void AccountSeed::RankInStage(int srl, int stage, int difficulty, int milliseconds) {
    const Score score{
        .merit = StageMerit(stage, milliseconds), .reached = stage, .milliseconds = milliseconds, .squad = kStarters};
    store_.Transact([&] {
        // The same score goes on the difficulty's progress board and on the stage's own board. The
        // account's latest stage is left as it was.
        store_.SaveScore(ProgressBoard(difficulty), srl, score);
        store_.SaveScore(StageBoard(stage, difficulty), srl, score);
    });
}

}  // namespace vorak
