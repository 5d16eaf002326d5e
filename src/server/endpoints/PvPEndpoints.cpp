/*
 * Opens and closes the two kinds of player match and pays the rewards that follow from them. The
 * start handlers check access and call BeginRun; the end handlers share one template, which closes
 * the run and reads the phase left in it. Battlefield boxes tie three handlers together: claiming
 * one uses up the daily limit and counts toward the special box, and a paid reset empties the
 * daily count.
 */
#include "server/endpoints/Endpoints.h"
#include "server/rules/Goals.h"
#include "server/rules/Tracks.h"
#include "server/rules/Wallet.h"
#include "server/wire/Records.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

Json MonsterRotation(Visit& visit, const Params&) {
    const Calendar& calendar = visit.calendar;
    return {{"pvpRegionInfo", {{"endTime", calendar.MonsterRotation().end}, {"monsterSet", calendar.PvPMonsterSet()}}}};
}

// The ticket is spent only when the relay starts the battle.
Json EnterSurvival(Visit& visit, const Params&) {
    const Account& account = visit.account;
    Require(account.latestStage[Difficulty::Normal] >= GlobalCsv::GetInt("PVP_OPEN_STAGE"), ErrorCode::Locked);
    Require(Balance(account, Goods::Ticket) > 0, ErrorCode::LackOfTicket);
    Require(Balance(account, Goods::Gold) < GlobalCsv::GetInt("MAX_GOLD"), ErrorCode::GoldFull);
    BeginRun(visit, {.kind = RunKind::Survival});
    return {};
}

Json EnterBattlefield(Visit& visit, const Params&) {
    Require(visit.account.survival.topTrophies >= GlobalCsv::GetInt("BATTLEFIELD_NEED_TROPHY"), ErrorCode::Locked);
    BeginRun(visit, {.kind = RunKind::Battlefield});
    return {};
}

// The relay has booked the result (MatchDesk), so the client's "isWin" is not needed. Missions count only for a
// match that was fought to its end.
template <RunKind kind>
Json EndMatch(Visit& visit, const Params& params) {
    // Refuses when no run of this kind is open, so a repeated end request stops here and cannot
    // report its missions twice. The phase can still be read because EndRun changes nothing but
    // the kind.
    EndRun(visit, kind);
    if (visit.account.run.phase == MatchPhase::Settled) ReportMissions(visit, params);
    return {};
}

Json ClaimTrophyReward(Visit& visit, const Params&) {
    SurvivalRecord& record = visit.account.survival;
    Track::Trophies().Claim(visit, record.nextReward, record.topTrophies);
    Record(visit.account, Deed::ClaimTrophyReward);
    return {{"pvpInfo", wire::Survival(visit.account)}};
}

Json ClaimWinBonus(Visit& visit, const Params&) {
    const DeedCounts& today = visit.account.day.deeds;
    // Both conditions read the day's deeds, so recording the claim below is what stops a second
    // bonus on the same day.
    Require(CountOf(today, Deed::WinSurvival) >= GlobalCsv::GetInt("PVP_WIN_BONUS_COUNT") &&
                CountOf(today, Deed::ClaimWinBonus) == 0,
            ErrorCode::NothingToClaim);
    Record(visit.account, Deed::ClaimWinBonus);
    Grant(visit, Goods::Ruby, GlobalCsv::GetInt("PVP_WIN_BONUS_RUBY"));
    return {};
}

Json ClaimBattlefieldBox(Visit& visit, const Params&) {
    DayRecord& day = visit.account.day;
    const int price = GlobalCsv::GetInt("BATTLEFIELD_REWARD_POINT");
    // Points above the price are kept: at a price of 100, 250 points pay for two boxes and leave
    // 50, as long as the day's limit allows both.
    Require(day.battlefieldPoints >= price, ErrorCode::NothingToClaim);
    Require(day.battlefieldBoxes < GlobalCsv::GetInt("BATTLEFIELD_REWARD_MAX"), ErrorCode::LimitReached);
    day.battlefieldPoints -= price;
    ++day.battlefieldBoxes;
    // ResetBoxLimit does not touch this count, so progress toward the special box carries on
    // across a reset.
    ++visit.account.battlefieldBoxesTowardSpecial;
    OpenBox(visit, GlobalCsv::GetInt("BATTLEFIELD_REWARD_GACHA_ID"));
    return {{"bfPvpInfo", wire::Battlefield(visit.account)}};
}

Json ClaimSpecialBox(Visit& visit, const Params&) {
    int& boxes = visit.account.battlefieldBoxesTowardSpecial;
    const int needed = GlobalCsv::GetInt("BATTLEFIELD_SPECAIL_REWARD_NEED_OPEN");
    Require(boxes >= needed, ErrorCode::NothingToClaim);
    // Subtracts instead of setting to zero, so boxes beyond the need stay counted: 12 with 10
    // needed leaves 2.
    boxes -= needed;
    OpenBox(visit, GlobalCsv::GetInt("BATTLEFIELD_SPECAIL_REWARD_GACHA_ID"));
    return {{"bfPvpInfo", wire::Battlefield(visit.account)}};
}

Json ResetBoxLimit(Visit& visit, const Params&) {
    DayRecord& day = visit.account.day;
    // A reset is sold once the daily limit is used up, so no rubies are spent while boxes can
    // still be claimed. The resets have a daily limit of their own.
    Require(day.battlefieldBoxes >= GlobalCsv::GetInt("BATTLEFIELD_REWARD_MAX"), ErrorCode::Locked);
    Require(day.battlefieldResets < GlobalCsv::GetInt("BATTLEFIELD_REWARD_RESET_MAX"), ErrorCode::LimitReached);
    Spend(visit, Goods::Ruby, GlobalCsv::GetInt("BATTLEFIELD_REWARD_RESET_COST"));
    day.battlefieldBoxes = 0;
    ++day.battlefieldResets;
    return {{"bfPvpInfo", wire::Battlefield(visit.account)}};
}

}  // namespace

Endpoints PvPEndpoints() {
    return {{"play/pvp/pvpRegionInfo", MonsterRotation},
            {"play/pvp/start", EnterSurvival},
            {"play/pvp/end", EndMatch<RunKind::Survival>},
            {"play/pvp/reward", ClaimTrophyReward},
            {"play/pvp/dailyReward", ClaimWinBonus},
            {"play/bfPvp/start", EnterBattlefield},
            {"play/bfPvp/end", EndMatch<RunKind::Battlefield>},
            {"play/bfPvp/reward", ClaimBattlefieldBox},
            {"play/bfPvp/specialReward", ClaimSpecialBox},
            {"play/bfPvp/resetRewardCnt", ResetBoxLimit}};
}

}  // namespace vorak::server
