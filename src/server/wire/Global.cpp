/*
 * Turns a visit's account, calendar and catalogue into the one JSON object that Global returns.
 * Global calls the helpers in the unnamed namespace, which build its nested groups, and nothing
 * here changes the visit. Positions on a reward track go through the track's Next before they are
 * sent, and the end times of missions, seasons and events come from the visit's calendar.
 * DailyOffers sits outside the unnamed namespace because Records.h declares it as an answer of its
 * own.
 */
#include "server/rules/Goals.h"
#include "server/rules/Tracks.h"
#include "server/wire/Records.h"
#include "tables/Tables.h"

namespace vorak::server::wire {
namespace {

// Puts the day's missions and then the season's into one flat array, where endTime is the only
// member that depends on the list. The account keeps just the id, target, count and claim, so
// clearCount is looked up in the mission table by id. "isComplete" means claimed: a mission at 5
// of 5 whose reward is still waiting goes out as false.
Json Missions(const Visit& visit) {
    Json missions = Json::array();
    const auto append = [&missions](const std::vector<Mission>& list, int endTime) {
        for (const Mission& mission : list) {
            missions.push_back(Object({{"id", mission.id},
                                       {"targetID", mission.target},
                                       {"count", mission.count},
                                       {"clearCount", MissionCsv::At(mission.id).clearCount},
                                       {"endTime", endTime},
                                       {"isComplete", mission.claimed}}));
        }
    };
    append(visit.account.day.missions, visit.calendar.Day().end);
    append(visit.account.seasonMissions, visit.calendar.Pass().end);
    return missions;
}

// Keys the chests by slot, counted from 1 in the order of the catalogue. With boxes 101 and 102,
// "1" carries 101 and "2" carries 102, and HasDailyChest is asked with the same slot number. An
// empty catalogue list leaves the result null, not an empty object.
Json DailyChests(const Visit& visit) {
    Json chests;
    for (int slot = 1; int box : visit.catalogue.economy.dailyChests) {
        chests[std::to_string(slot)] = Object({{"gachaId", box}, {"HasReward", HasDailyChest(visit.account, slot)}});
        ++slot;
    }
    return chests;
}

// Seasons are counted for the players from the first that this server ran.
Json Pass(const SeasonPass& pass, int firstPass) {
    // With firstPass 40, pass 42 goes out as seasonId 3, while the table id is still worked out
    // from 42.
    return Object({{"isBuySeasonPath", pass.tracks.premium ? 1 : 0},
                   {"seasonId", pass.number - firstPass + 1},
                   {"tableId", Calendar::PassTableId(pass.number)},
                   {"point", pass.points},
                   {"step", pass.step},
                   {"premiumRewardStep", Track::Pass(pass, true).Next(pass.tracks.nextPremium)},
                   {"normalRewardStep", Track::Pass(pass, false).Next(pass.tracks.nextNormal)}});
}

Json Post(const Mail& mail) {
    Json param;
    // Season 0 marks mail without a ranking result. Its param stays null but the key is still
    // sent.
    if (mail.season != 0) {
        param =
            Object({{"season", mail.season}, {"rank", mail.rank}, {"score", mail.score}, {"section", mail.section}});
    }
    return Object({{"srl", mail.srl},
                   {"type", mail.type},
                   {"title", mail.title},
                   {"desc", mail.desc},
                   {"endTs", mail.endTs},
                   {"param", std::move(param)},
                   {"rewardId", mail.rewardId},
                   {"rewardCount", mail.rewardCount}});
}

Json Events(const Visit& visit) {
    const Account& account = visit.account;
    // The end is read once, when the lambda is made, so both ruby events carry the same endTs.
    const auto rubyEvent = [end = visit.calendar.RubyEvents().end](const TierProgress& progress, const Track& track) {
        return Object({{"value", progress.amount}, {"step", track.Next(progress.nextTier)}, {"endTs", end}});
    };
    const auto towerEvent = [](const TowerEvent& event) {
        return Object(
            {{"type", event.type}, {"value", event.value}, {"startTime", event.start}, {"endTime", event.end}});
    };
    return Object(
        {{"rubyConsume", rubyEvent(account.rubyEvents.spent, Track::RubiesSpent())},
         {"rubyCharge", rubyEvent(account.rubyEvents.bought, Track::RubiesBought())},
         {"levelUp", Object({{"normalRewardStep", Track::LevelPass(false).Next(account.levelPass.nextNormal)},
                             {"premiumRewardStep", Track::LevelPass(true).Next(account.levelPass.nextPremium)},
                             {"isBuyPremiumPass", account.levelPass.premium}})},
         {"attendance", Object({{"day", account.attendance.day}, {"HasReward", !account.attendance.claimed}})},
         {"timeEvent", Array(visit.calendar.TowerEvents(), towerEvent)}});
}

// "hasReward" says only that the reward is unclaimed. Whether the quest is finished has to be read
// from "value".
Json Quest(const QuestState& quest) {
    return Object({{"id", quest.id},
                   {"type", quest.type},
                   {"subType", quest.subType},
                   {"value", quest.progress},
                   {"hasReward", !quest.claimed}});
}

}  // namespace

// An offer is either bought or not, so buyCnt is 0 or 1.
Json DailyOffers(const Account& account) {
    return Array(account.day.offers, [](const DailyOffer& offer) {
        return Object({{"id", offer.id},
                       {"gachaId", offer.gachaId},
                       {"rewardId", offer.rewardId},
                       {"rewardCount", offer.rewardCount},
                       {"priceType", offer.priceType},
                       {"price", offer.price},
                       {"buyCnt", offer.bought ? 1 : 0}});
    });
}

Json Global(const Visit& visit) {
    const Account& account = visit.account;
    const Calendar& calendar = visit.calendar;
    const DeedCounts& today = account.day.deeds;
    // The pvpDaily reward shows as available until the day's deeds hold one claim, whatever the
    // win count sent beside it.
    Json global = Object({
        {"timeInfo", Object({{"dailyEndTs", calendar.Day().end},
                             {"seasonEndTs", calendar.Pass().end},
                             {"weekEndTs", calendar.Week().end}})},
        {"missions", Missions(visit)},
        {"dailyReward", DailyChests(visit)},
        {"season", Pass(account.pass, visit.firstPass)},
        {"posts", Array(account.mailbox, Post)},
        {"dailyProductRefreshCount", CountOf(today, Deed::RefreshDailyOffers)},
        {"dailyProducts", DailyOffers(account)},
        {"events", Events(visit)},
        {"pvpDaily", Object({{"winCount", CountOf(today, Deed::WinSurvival)},
                             {"hasReward", CountOf(today, Deed::ClaimWinBonus) == 0}})},
        {"quests", Array(ChapterQuests(account), Quest)},
        {"questsRune", Array(RuneQuests(account), Quest)},
    });
    // Number 0 means that there is no previous pass, and then the key is left out. The same
    // firstPass is used, so the two seasons stay in step: with 40, passes 41 and 42 show as 2 and
    // 3.
    if (account.previousPass.number != 0) global["prevSeason"] = Pass(account.previousPass, visit.firstPass);
    return global;
}

}  // namespace vorak::server::wire
