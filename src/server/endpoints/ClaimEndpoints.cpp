/*
 * Pays out what a player has earned through missions, quests, chests, passes, ruby events and
 * mail. A handler checks that the reward is due, updates the account so that it is not paid again,
 * and grants goods or opens a box through the visit. Rewards laid out in steps go through a Track,
 * which is handed the counter of the next step and the progress reached so far.
 */
#include "foundation/Strings.h"
#include "server/endpoints/Endpoints.h"
#include "server/rules/Goals.h"
#include "server/rules/Tracks.h"
#include "server/rules/Wallet.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

// The "rewardType" of a claim from a pass.
enum PassLane { kPremiumLane = 1, kNormalLane = 2, kBonusChest = 3 };

Json ClaimMission(Visit& visit, const Params& params) {
    Mission* mission = FindMission(visit.account, params.Int("id"));
    Require(mission && !mission->claimed, ErrorCode::NothingToClaim);
    const auto& row = MissionCsv::At(mission->id);
    Require(mission->count >= row.clearCount, ErrorCode::NothingToClaim);
    mission->claimed = true;
    Grant(visit, row.rewardId, row.rewardCount);
    Record(visit.account, Deed::ClaimMission);
    return {};
}

Json OpenDailyChest(Visit& visit, const Params& params) {
    const std::vector<int>& chests = visit.catalogue.economy.dailyChests;
    // Text that is no number becomes 0, which the range check refuses. Slots count from 1 but the
    // list from 0, hence the subtraction further down.
    const int slot = Strings::ParseInt(params.Text("slotNum", 1)).value_or(0);
    Require(slot >= 1 && slot <= std::ssize(chests), ErrorCode::BadRequest);
    Require(HasDailyChest(visit.account, slot), ErrorCode::NothingToClaim);
    visit.account.day.openedChests.insert(slot);
    OpenBox(visit, chests.at(slot - 1));
    Record(visit.account, Deed::OpenDailyChest);
    return {};
}

// Returns the quest by value, so the result does not depend on the life of the list passed in. An
// unknown id, a claimed quest and one short of its goal all get the same refusal.
QuestState NamedFinishedQuest(const std::vector<QuestState>& quests, const Params& params) {
    const auto quest = std::ranges::find(quests, params.Int("id"), &QuestState::id);
    Require(quest != quests.end() && !quest->claimed && quest->progress >= quest->goal, ErrorCode::NothingToClaim);
    return *quest;
}

Json ClaimQuest(Visit& visit, const Params& params) {
    const QuestState quest = NamedFinishedQuest(ChapterQuests(visit.account), params);
    visit.account.claimedQuests.insert(quest.id);
    OpenBox(visit, quest.box);
    return {};
}

Json ClaimRuneQuest(Visit& visit, const Params& params) {
    const QuestState quest = NamedFinishedQuest(RuneQuests(visit.account), params);
    // Which set of claims takes the id depends on the quest, whereas the chapter quests share one
    // set.
    RuneQuestClaims(visit.account, quest).insert(quest.id);
    OpenBox(visit, quest.box);
    return {};
}

// Returns a reference, so that a claim can work on the account's own counter. Lanes other than the
// normal one need the premium unlock; the bonus chest is handled before this is called.
int& NextStepOf(PassTracks& tracks, int lane) {
    Require(lane == kNormalLane || tracks.premium, ErrorCode::Locked);
    return lane == kPremiumLane ? tracks.nextPremium : tracks.nextNormal;
}

Json ClaimPassReward(Visit& visit, const Params& params) {
    SeasonPass& pass = params.Bool("previous") ? visit.account.previousPass : visit.account.pass;
    Require(pass.number != 0, ErrorCode::SeasonClosed);
    const int lane = params.Int("rewardType", kPremiumLane, kBonusChest);
    if (lane == kBonusChest) {
        const int price = PassStepPoints(pass);
        // The chest opens on the pass's last step and costs one step's worth of points; what is
        // left over counts toward the next chest. A price of 0 has to be refused, since any number
        // of points would cover it.
        Require(pass.step == LastPassStep(pass) && price > 0 && pass.points >= price, ErrorCode::NothingToClaim);
        pass.points -= price;
        OpenBox(visit, PassBonusBox(pass));
    } else {
        Track::Pass(pass, lane == kPremiumLane).Claim(visit, NextStepOf(pass.tracks, lane), pass.step);
    }
    Record(visit.account, Deed::ClaimPassReward);
    return {};
}

// Past the last step it buys the points that the next bonus chest lacks.
Json SkipPassStep(Visit& visit, const Params&) {
    SeasonPass& pass = visit.account.pass;
    const int needed = PassStepPoints(pass);
    Require(needed > 0, ErrorCode::LimitReached);
    Spend(visit, Goods::Ruby, GlobalCsv::GetInt("SEASONPASS_SKIP_COST"));
    // Fills up to the next multiple of a step: at 100 points a step, 130 points gain 70, while 200
    // gain a full 100. The check for needed > 0 also keeps the modulo from dividing by zero.
    GainPassPoints(pass, needed - pass.points % needed);
    return {};
}

Json ClaimAttendance(Visit& visit, const Params&) {
    Attendance& attendance = visit.account.attendance;
    Require(!attendance.claimed, ErrorCode::NothingToClaim);
    attendance.claimed = true;
    OpenBox(visit, EventAttendanceCsv::At(attendance.day).gachaId);
    return {};
}

Json ClaimLevelPass(Visit& visit, const Params& params) {
    const int lane = params.Int("rewardType", kPremiumLane, kNormalLane);
    // Progress on this track is the account's level, where the season pass uses its own step.
    Track::LevelPass(lane == kPremiumLane).Claim(visit, NextStepOf(visit.account.levelPass, lane), visit.account.level);
    return {};
}

Json ClaimRubiesBought(Visit& visit, const Params&) {
    TierProgress& bought = visit.account.rubyEvents.bought;
    Track::RubiesBought().Claim(visit, bought.nextTier, bought.amount);
    return {};
}

Json ClaimRubiesSpent(Visit& visit, const Params&) {
    TierProgress& spent = visit.account.rubyEvents.spent;
    Track::RubiesSpent().Claim(visit, spent.nextTier, spent.amount);
    return {};
}

Json OpenMail(Visit& visit, const Params& params) {
    std::vector<Mail>& mailbox = visit.account.mailbox;
    const auto found = std::ranges::find(mailbox, params.Int("srl"), &Mail::srl);
    Require(found != mailbox.end(), ErrorCode::NothingToClaim);
    // Taken out before the erase, which invalidates the iterator; the reward and the type are read
    // from this object afterwards.
    const Mail mail = std::move(*found);
    mailbox.erase(found);
    Grant(visit, mail.rewardId, mail.rewardCount);

    // Only now is it known how many rubies a purchase held.
    const auto type = static_cast<PostType>(mail.type);
    // A purchase mail can name a box instead of an amount, so the rubies are read from the visit's
    // loot after the grant. Rubies from other kinds of mail do not count toward the event.
    if ((type == PostType::InappBuy || type == PostType::Pending) && visit.loot.goods.contains(Goods::Ruby)) {
        Advance(visit.account.rubyEvents.bought, visit.loot.goods.at(Goods::Ruby));
    }
    return {};
}

}  // namespace

Endpoints ClaimEndpoints() {
    return {{"play/missions/complete", ClaimMission},
            {"play/missions/reward/dailyReward", OpenDailyChest},
            {"play/quest/reward", ClaimQuest},
            {"play/quest/rewardRune", ClaimRuneQuest},
            {"play/seasonPass/reward", ClaimPassReward},
            {"play/seasonPass/skipStep", SkipPassStep},
            {"play/events/reward/attendance", ClaimAttendance},
            {"play/events/reward/levelUp", ClaimLevelPass},
            {"play/events/reward/rubyCharge", ClaimRubiesBought},
            {"play/events/reward/rubyConsume", ClaimRubiesSpent},
            {"play/posts/open", OpenMail}};
}

}  // namespace vorak::server
