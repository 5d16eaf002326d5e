/*
 * Moves players through a match and books its outcome on their accounts. Start takes a run from
 * Entered to Fighting and sets inMatch; CallOff takes it back to Entered, and Settle takes it on
 * to Settled. Both clear inMatch as they go, and a player whose flag is already clear is passed
 * over, which is what keeps a ticket or a prize from being given twice. Each method works inside
 * World::Transact, so the accounts of both players change together or not at all.
 */
#include "server/MatchDesk.h"

#include "server/rules/Goals.h"
#include "server/rules/Wallet.h"
#include "server/wire/Records.h"

namespace vorak::server {
namespace {

bool IsAt(const Account& account, MatchMode mode, MatchPhase phase) {
    const RunKind kind = mode == MatchMode::Survival ? RunKind::Survival : RunKind::Battlefield;
    return account.run.kind == kind && account.run.phase == phase;
}

Json BookSurvival(Visit& visit, bool won) {
    const SurvivalPrizes& prizes = visit.catalogue.economy.survival;
    SurvivalRecord& record = visit.account.survival;
    // Taken before the streak is raised below, so it counts earlier wins only: the first win pays
    // no bonus, the fourth pays for three. Beyond longestPaidStreak the bonus stops growing.
    const int paidStreak = won ? std::min(record.streak, prizes.longestPaidStreak) : 0;
    // A loss takes no more than the player has. With 12 trophies and a loss of 20, this is -12 and
    // the record ends at 0.
    const int trophies = won ? prizes.winTrophies : -std::min(prizes.lossTrophies, record.trophies);
    const int gold = won ? prizes.winGold : prizes.lossGold;

    record.trophies += trophies + paidStreak * prizes.streakTrophies;
    // Must follow the change of trophies, so that the bonus counts towards the top as well.
    record.topTrophies = std::max(record.topTrophies, record.trophies);
    record.streak = won ? record.streak + 1 : 0;
    record.topStreak = std::max(record.topStreak, record.streak);
    ++(won ? record.wins : record.losses);
    Deposit(visit, Goods::Gold, gold + paidStreak * prizes.streakGold);
    Record(visit.account, Deed::PlaySurvival);
    if (won) Record(visit.account, Deed::WinSurvival);

    return {{"isWin", won},
            {"trophy", trophies},
            {"gold", gold},
            {"streakTrophy", paidStreak * prizes.streakTrophies},
            {"streakGold", paidStreak * prizes.streakGold},
            {"winningStreak", record.streak}};
}

// `opponentStreak` is the streak that the loser had before this match. With a limit of 3, a winner
// who had 2 wins and beats a streak of 4 gets 2 times streakPoints and 3 times streakBreakPoints.
Json BookBattlefield(Visit& visit, bool won, int opponentStreak) {
    const BattlefieldPrizes& prizes = visit.catalogue.economy.battlefield;
    DayRecord& day = visit.account.day;
    // Gives 0 to a loser, for both kinds of bonus.
    const auto paid = [&](int streak) { return won ? std::min(streak, prizes.longestPaidStreak) : 0; };
    const int base = won ? prizes.winPoints : prizes.lossPoints;
    const int streak = paid(day.battlefieldStreak) * prizes.streakPoints;
    const int streakBreak = paid(opponentStreak) * prizes.streakBreakPoints;

    day.battlefieldPoints += base + streak + streakBreak;
    day.battlefieldStreak = won ? day.battlefieldStreak + 1 : 0;
    Record(visit.account, Deed::PlayBattlefield);
    return {{"isWin", won}, {"basePoint", base}, {"winStreakPoint", streak}, {"winStreakBreakPoint", streakBreak}};
}

// The players that still exist.
std::vector<Visit> OpenPlayers(World& world, const Match& match) {
    std::vector<Visit> players;
    // The host comes first. The host's serial is wrapped because a braced list needs one type for
    // all its elements.
    for (const auto srl : {std::optional(match.hostSrl), match.guestSrl}) {
        // A deleted account is left out, so callers cannot take the size or the positions for
        // granted. World::Open needs a running transaction.
        if (auto visit = srl ? world.Open(*srl) : std::nullopt) players.push_back(std::move(*visit));
    }
    return players;
}

}  // namespace

bool MatchDesk::HasEntered(int srl, MatchMode mode) {
    bool entered = false;
    world_.Transact([&](Store& store) {
        // Reads the account as stored, without the catching up that World::Open does. An unknown
        // serial counts as not entered.
        const auto account = store.LoadAccount(srl);
        entered = account && IsAt(*account, mode, MatchPhase::Entered);
    });
    return entered;
}

bool MatchDesk::Start(const Match& match) {
    try {
        world_.Transact([&](Store& store) {
            std::vector<Visit> players = OpenPlayers(world_, match);
            // Refuses a player matched with himself, and a match in which a named player no longer
            // exists. Without a guest, the empty optional differs from any serial.
            Require(match.guestSrl != match.hostSrl && players.size() == (match.guestSrl ? 2u : 1u),
                    ErrorCode::BadRequest);
            // If the second player is refused, the first has been changed and saved already; the
            // exception leaves the transaction and undoes that too.
            for (Visit& player : players) {
                Require(IsAt(player.account, match.mode, MatchPhase::Entered), ErrorCode::NoRunStarted);
                if (match.mode == MatchMode::Survival) Spend(player, Goods::Ticket, 1);
                player.account.run.phase = MatchPhase::Fighting;
                player.account.inMatch = true;
                store.SaveAccount(player.account);
            }
        });
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

bool MatchDesk::CallOff(const Match& match) {
    bool gaveBack = false;
    world_.Transact([&](Store& store) {
        for (Visit& player : OpenPlayers(world_, match)) {
            // Reads and clears the flag in one step. A player who is not in a match is neither
            // refunded nor saved.
            if (!std::exchange(player.account.inMatch, false)) continue;
            gaveBack = true;
            // If the account's run is no longer this fight, its phase is left alone, but the
            // ticket still returns.
            if (IsAt(player.account, match.mode, MatchPhase::Fighting)) player.account.run.phase = MatchPhase::Entered;
            if (match.mode == MatchMode::Survival) Deposit(player, Goods::Ticket, 1);
            store.SaveAccount(player.account);
        }
    });
    return gaveBack;
}

std::map<int, Json> MatchDesk::Settle(const Match& match, bool hostWon) {
    const bool survival = match.mode == MatchMode::Survival;
    std::map<int, Json> results;
    world_.Transact([&](Store& store) {
        std::vector<Visit> players = OpenPlayers(world_, match);
        // True for the host when hostWon is true, and for the guest when it is false.
        const auto hasWon = [&](const Visit& player) { return (player.account.srl == match.hostSrl) == hostWon; };
        const auto loser = std::ranges::find_if_not(players, hasWon);
        // Has to be read before the loop, because booking resets the loser's streak to 0. It is 0
        // when no loser is among the players, as after a win against the computer.
        const int brokenStreak = loser == players.end() ? 0 : loser->account.day.battlefieldStreak;

        for (Visit& player : players) {
            if (!std::exchange(player.account.inMatch, false)) continue;
            if (IsAt(player.account, match.mode, MatchPhase::Fighting)) player.account.run.phase = MatchPhase::Settled;
            results[player.account.srl]["rewards"] =
                survival ? BookSurvival(player, hasWon(player)) : BookBattlefield(player, hasWon(player), brokenStreak);
            store.SaveAccount(player.account);
        }
        // A second pass, after everyone is booked, so that each body shows the final records of
        // both sides. Only players booked by this call have a body.
        for (auto& [srl, result] : results) {
            for (const Visit& player : players) {
                const bool own = player.account.srl == srl;
                if (survival) {
                    result[own ? "pvpInfo" : "otherPvpInfo"] = wire::Survival(player.account);
                } else {
                    result[own ? "bfPvpInfo" : "otherBfPvpInfo"] = wire::Battlefield(player.account);
                }
            }
        }
    });
    return results;
}

}  // namespace vorak::server
