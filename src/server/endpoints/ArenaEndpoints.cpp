/*
 * Runs the three arenas: tower, hall and cave. A start handler checks the level and that the arena
 * is open, takes the price, and then begins and records the run. An end handler closes the run and
 * judges it by RunCalendar, the calendar of the run's start, since a new season or cave may have
 * opened meanwhile. Most handlers answer through the arena's info handler, so the client gets the
 * state after the change.
 */
#include "foundation/Arithmetic.h"
#include "server/endpoints/Endpoints.h"
#include "server/rules/Goals.h"
#include "server/rules/Lifecycle.h"
#include "server/rules/Tracks.h"
#include "server/rules/Wallet.h"
#include "server/store/Store.h"
#include "server/wire/Records.h"
#include "tables/Formulas.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

// Far above what any squad can score in one run.
constexpr int kMaxScore = 500'000'000;

void RequireLevel(const Visit& visit, const char* openLevelKey) {
    Require(visit.account.level >= GlobalCsv::GetInt(openLevelKey), ErrorCode::Locked);
}

// Accepts up to and including kMaxScore. EndHall uses it for damage too, which the client also
// sends as "score".
int NamedScore(const Params& params) {
    const int score = params.Int("score");
    Require(score <= kMaxScore, ErrorCode::ImpossibleResult);
    return score;
}

Json TowerInfo(Visit& visit, const Params&) {
    return {{"towerData", wire::Tower(visit, wire::WithBoard::Yes)}};
}

Json StartTower(Visit& visit, const Params&) {
    RequireLevel(visit, "TOWER_OPEN_LEVEL");
    // The end is exclusive: at that very second the season is closed.
    Require(visit.now < visit.calendar.Tower().end, ErrorCode::SeasonClosed);
    // A refusal here leaves no run behind, and one further down would return the key.
    Spend(visit, Goods::GoldKey, 1);
    BeginRun(visit, {.kind = RunKind::Tower});
    Record(visit.account, Deed::EnterTower);
    return {};
}

// A run counts for its season until the next one opens, and is paid by the events of its start.
Json EndTower(Visit& visit, const Params& params) {
    Account& account = visit.account;
    EndRun(visit, RunKind::Tower);
    // The season, its region and the bonuses below all come from this calendar and not from
    // visit.calendar.
    const Calendar atStart = visit.RunCalendar();
    const Season season = atStart.Tower();
    const int floor = params.Int("floor", 1);
    const int score = NamedScore(params);
    // One floor more than the region has waves is allowed: with 50 waves, 51 passes and 52 is
    // refused.
    Require(floor <= std::ssize(RegionCsv::At(season.regionId).wave) + 1, ErrorCode::ImpossibleResult);

    const int gold = TowerFloorGold(floor);
    // The event's share is worked out from the plain floor gold and added to it.
    Grant(visit, Goods::Gold, gold + PercentOf(atStart.TowerBonus(TowerEventType::Gold), gold));
    // Floor 12 with a bonus of 2 gives 24 rubies; a bonus of 0 gives none.
    Grant(visit, Goods::Ruby, floor * atStart.TowerBonus(TowerEventType::Ruby));
    // Score and floor are raised separately, so the two bests may come from different runs.
    account.towerTopScore = std::max(account.towerTopScore, score);
    account.towerTopFloor = std::max(account.towerTopFloor, floor);
    // A run that ends after the account has moved to another season is still paid, but enters no
    // board.
    if (season.number == account.towerSeason)
        KeepBest(visit, TowerBoard(season.number), {.merit = score, .reached = floor});
    return TowerInfo(visit, params);
}

Json HallInfo(Visit& visit, const Params&) {
    return {{"hallData", wire::Hall(visit, wire::WithBoard::Yes)}};
}

Json StartHall(Visit& visit, const Params&) {
    RequireLevel(visit, "HALL_OPEN_LEVEL");
    Require(visit.now < visit.calendar.Hall().end, ErrorCode::SeasonClosed);
    Spend(visit, Goods::Token, 1);
    BeginRun(visit, {.kind = RunKind::Hall});
    Record(visit.account, Deed::EnterHall);
    return {};
}

Json EndHall(Visit& visit, const Params& params) {
    HallRecord& hall = visit.account.hall;
    EndRun(visit, RunKind::Hall);
    const int damage = NamedScore(params);
    const Score run{.merit = damage, .squad = SquadOf(visit.account, DeckIndex(visit, params))};
    // A run of an earlier season adds neither damage nor a try to the present one.
    if (visit.RunCalendar().Hall().number == hall.season) {
        Advance(hall.damage, damage);
        const std::string board = HallBoard(hall.season);
        // With no score stored yet, this run is the best, and the comparison below changes
        // nothing.
        Score best = visit.store.FindScore(board, visit.account.srl).value_or(run);
        // Replaces merit and squad together; on a tie the older squad stays.
        if (run.merit > best.merit) best = run;
        // Set after the choice above, since total and tries cover the whole season. After a best
        // of 900, a run of 700 leaves merit at 900 but still raises both.
        best.total = hall.damage.amount;
        best.tries = ++hall.tries;
        visit.store.SaveScore(board, visit.account.srl, best);
    }
    return HallInfo(visit, params);
}

Json ClaimHallReward(Visit& visit, const Params& params) {
    TierProgress& damage = visit.account.hall.damage;
    Track::HallDamage().Claim(visit, damage.nextTier, damage.amount);
    return HallInfo(visit, params);
}

Json CaveInfo(Visit& visit, const Params&) {
    return {{"caveData", wire::Cave(visit)}};
}

Json StartCave(Visit& visit, const Params& params) {
    CaveRecord& cave = visit.account.cave;
    RequireLevel(visit, "CAVE_OPEN_LEVEL");
    const int freeTries = GlobalCsv::GetInt("CAVE_TRYCOUNT_MAX");
    const bool paidByAd = params.Bool("isAds");
    // A cave that is cleared or claimed cannot be entered again, not even by an ad. Runs paid by
    // ad ignore the free tries and use none: with 3 of 3 used, a plain start is refused while one
    // by ad goes through and the count stays 3.
    Require(cave.progress == CaveProgress::Open && (paidByAd || cave.tries < freeTries), ErrorCode::LimitReached);
    if (!paidByAd) ++cave.tries;
    BeginRun(visit, {.kind = RunKind::Cave});
    Record(visit.account, Deed::EnterCave);
    return CaveInfo(visit, params);
}

Json EndCave(Visit& visit, const Params& params) {
    CaveRecord& cave = visit.account.cave;
    EndRun(visit, RunKind::Cave);
    const int number = visit.RunCalendar().Cave().number;
    // The client must name the cave in which the run began, even if another has opened since.
    Require(params.Int("tableId") == Calendar::CaveTableId(number), ErrorCode::ImpossibleResult);
    const bool cleared = params.Bool("isClear");
    // True when the account has moved on to another cave. A run begun in cave 7 and cleared when
    // the record stands at 8 has its reward mailed, and the progress of cave 8 stays untouched.
    const bool mailed = cleared && number != cave.number;
    if (cleared) {
        Grant(visit, Goods::Point, GlobalCsv::GetInt("CAVE_POINT_WIN"));
        Record(visit.account, Deed::ClearCave);
        if (mailed) {
            MailCaveReward(visit, number);
        } else {
            // Only marks the reward as due; ClaimCaveReward pays it. A run that was not cleared
            // leaves the progress Open.
            cave.progress = CaveProgress::Cleared;
        }
    }
    return {{"caveData", wire::Cave(visit)}, {"isPostReward", mailed}};
}

Json ClaimCaveReward(Visit& visit, const Params& params) {
    CaveRecord& cave = visit.account.cave;
    Require(cave.progress == CaveProgress::Cleared, ErrorCode::NothingToClaim);
    // From here on a second claim finds Claimed and is refused.
    cave.progress = CaveProgress::Claimed;
    // cave.number is the right cave, because EndCave sets Cleared only when the run's number
    // equals it.
    OpenBox(visit, CaveCsv::At(Calendar::CaveTableId(cave.number)).gachaId);
    return CaveInfo(visit, params);
}

}  // namespace

Endpoints ArenaEndpoints() {
    return {{"play/tower/info", TowerInfo},        {"play/tower/start", StartTower},
            {"play/tower/end", EndTower},          {"play/hall/info", HallInfo},
            {"play/hall/start", StartHall},        {"play/hall/end", EndHall},
            {"play/hall/reward", ClaimHallReward}, {"play/cave/info", CaveInfo},
            {"play/cave/start", StartCave},        {"play/cave/end", EndCave},
            {"play/cave/reward", ClaimCaveReward}};
}

}  // namespace vorak::server
