/*
 * Starts an account and brings it up to the present. CatchUp compares the period numbers stored in
 * the account with the calendar's and begins anew whatever has fallen behind, so a long absence is
 * settled in one pass and not day by day. ResetToStart clears the account and then goes through
 * CatchUp as well, which fills in its first day, pass and seasons. Season and cave rewards that
 * are still owed leave as mail before their record is overwritten.
 */
#include "server/rules/Lifecycle.h"

#include "platform/Crypto.h"
#include "server/rules/Goals.h"
#include "server/rules/Tracks.h"
#include "server/rules/Wallet.h"
#include "server/store/Store.h"
#include "tables/Formulas.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

template <class T>
const T& DrawFrom(const std::vector<T>& list) {
    // The list must hold at least one entry.
    return list.at(Crypto::RandomBelow(static_cast<int>(list.size())));
}

int RewardMailExpiry(const Visit& visit) {
    // Counted from the moment the mail is sent, not from the season's end, so a player who returns
    // late still has the full time to collect it.
    return visit.now + visit.catalogue.economy.rewardMailDays * kSecondsPerDay;
}

template <class Brackets>
void MailSeasonReward(Visit& visit, PostType type, const char* key, int season, const std::string& board) {
    const auto standing = visit.store.FindStanding(board, visit.account.srl);
    // A player without a standing on that season's board gets no mail.
    if (!standing) return;
    const auto& bracket = Brackets::GetCurrentRewardData(standing->rank);
    // The hall's screen promises nothing beyond its last closed bracket; the tower's promises the last.
    const bool beyondBrackets = bracket.rankMax != -1 && standing->rank > bracket.rankMax;
    if (bracket.gachaId == 0 || (beyondBrackets && type == PostType::HallReward)) return;
    SendMail(visit, type, key,
             {.endTs = RewardMailExpiry(visit),
              .rewardId = bracket.gachaId,
              .rewardCount = 1,
              .season = season,
              .rank = standing->rank,
              .score = static_cast<int>(standing->score.merit),
              .section = fmt::format("{}-{}", bracket.rankMin, bracket.rankMax)});
}

void BeginDay(Visit& visit, int number) {
    Account& account = visit.account;
    // Replacing the whole day also clears its deeds, opened chests and rune quest claims. The
    // missions are drawn from the characters owned at this point.
    account.day = {
        .number = number, .missions = DrawDailyMissions(visit), .offers = DrawDailyOffers(visit.catalogue.shop)};
    // These are set to the full amount, not added to, so what was left from the day before doesn't
    // pile up.
    for (int goodsId : {Goods::GoldKey, Goods::Token}) account.goods[goodsId] = FullAmount(account, goodsId);
    // A day whose reward was left unclaimed is offered again.
    if (account.attendance.claimed)
        account.attendance = {.day = account.attendance.day % EventAttendanceCsv::Last().day + 1};
    // Must follow the replacement above, or the visit would be counted in the old day and lost.
    // Several missed days count as one visit.
    Record(account, Deed::VisitDay);
}

void BeginPass(Visit& visit, int number) {
    Account& account = visit.account;
    // Only the pass directly before the new one is kept. When pass 5 begins, an account last seen
    // in pass 4 keeps it, while one last seen in pass 3 gets an empty one.
    account.previousPass = account.pass.number == number - 1 ? account.pass : SeasonPass{};
    account.pass = {.number = number};
    account.seasonMissions = DrawSeasonMissions(visit);
}

void CatchUpArena(Visit& visit) {
    Account& account = visit.account;
    // The number changes only when the closed time is over, so the reward goes out as the next
    // season opens. Only the season stored in the account is rewarded; its number must be read
    // before it is overwritten.
    if (const int season = visit.calendar.Tower().number; season > account.towerSeason) {
        MailSeasonReward<TowerRewardCsv>(visit, PostType::TowerReward, "MAIL_TOWER", account.towerSeason,
                                         TowerBoard(account.towerSeason));
        account.towerSeason = season;
    }
    if (const int season = visit.calendar.Hall().number; season > account.hall.season) {
        MailSeasonReward<HallRewardCsv>(visit, PostType::HallReward, "MAIL_HALL", account.hall.season,
                                        HallBoard(account.hall.season));
        account.hall = {.season = season};
    }
    if (const int number = visit.calendar.Cave().number; number > account.cave.number) {
        // A cave in any other state of progress sends nothing.
        if (account.cave.progress == CaveProgress::Cleared) MailCaveReward(visit, account.cave.number);
        account.cave = {.number = number};
    }
}

// An account outlives the tables it was played with.
void FitToTables(Account& account) {
    const auto withdrawn = [](const Mission& mission) { return !MissionCsv::Exist(mission.id); };
    // Later steps look these missions up by id in the table, so the withdrawn ones must go first.
    std::erase_if(account.day.missions, withdrawn);
    std::erase_if(account.seasonMissions, withdrawn);

    const std::vector<int> starters = GetStarterIds();
    for (int id : starters) {
        const int level = CharacterLevelCsv::GetStartLevelFromGrade(CharacterCsv::At(id).grade);
        // Adds only the starters that are missing; a character the player already has keeps its
        // level and experience.
        account.characters.try_emplace(id, Character{.level = level});
    }
    // Added decks hold the starters, and decks beyond the maximum are dropped.
    account.decks.resize(GlobalCsv::GetInt("MAX_DECK"), starters);
    for (SeasonPass* pass : {&account.pass, &account.previousPass})
        pass->step = std::min(pass->step, LastPassStep(*pass));
}

}  // namespace

void ResetToStart(Visit& visit) {
    Account& account = visit.account;
    const Economy& economy = visit.catalogue.economy;
    // The right side is built before the assignment, so the old identity can still be read. Every
    // field not named here returns to its default.
    account = {.srl = account.srl,
               .channelType = account.channelType,
               .name = account.name,
               .registeredAt = visit.now,
               .goods = {{Goods::Gold, economy.startGold}, {Goods::Ruby, economy.startRubies}}};
    // Comes after the reset because full stamina depends on the account's level. Gold keys and
    // tokens are filled when CatchUp begins the day.
    for (int goodsId : {Goods::Stamina, Goods::Ticket}) account.goods[goodsId] = FullAmount(account, goodsId);
    SendMail(visit, PostType::GM, "MAIL_WELCOME", {.rewardId = economy.firstMailBox, .rewardCount = 1});
    // CatchUp looks up standings, so the old scores have to be gone by then.
    visit.store.DeleteScores(account.srl);
    CatchUp(visit);
}

// Periods only move forward, so that a clock that is set back grants nothing twice.
void CatchUp(Visit& visit) {
    Account& account = visit.account;
    const Calendar& calendar = visit.calendar;
    FitToTables(account);
    Regenerate(visit);
    // The longer periods go first, since a new day counts toward them.
    if (const int number = calendar.Pass().number; number > account.pass.number) BeginPass(visit, number);
    if (const int number = calendar.Week().number; number > account.week.number) account.week = {.number = number};
    if (const int number = calendar.Day().number; number > account.day.number) BeginDay(visit, number);
    if (const int number = calendar.RubyEvents().number; number > account.rubyEvents.number) {
        account.rubyEvents = {.number = number};
    }
    CatchUpArena(visit);
    // An end time of 0 means that the mail never expires.
    std::erase_if(account.mailbox, [&visit](const Mail& mail) { return mail.endTs != 0 && mail.endTs <= visit.now; });
}

std::vector<DailyOffer> DrawDailyOffers(const Shop& shop) {
    std::vector<DailyOffer> offers;
    for (const OfferSlot& slot : shop.dailySlots) {
        const OfferChoice& choice = DrawFrom(slot.choices);
        int rewardId = choice.rewardId;
        // A reward id of 0 stands for any character of the chosen grade that no earlier slot
        // offers. When none is left, the slot is dropped, so the list can be shorter than the
        // shop's slots.
        if (rewardId == 0) {
            std::vector<int> candidates;
            for (const auto& [id, row] : CharacterCsv::data) {
                const bool offered = std::ranges::count(offers, id, &DailyOffer::rewardId) > 0;
                if (row.grade == choice.grade && !offered) candidates.push_back(id);
            }
            if (candidates.empty()) continue;
            rewardId = DrawFrom(candidates);
        }
        offers.push_back({slot.id, choice.gachaId, rewardId, choice.rewardCount, choice.priceType, choice.price});
    }
    return offers;
}

void MailCaveReward(Visit& visit, int caveNumber) {
    const int box = CaveCsv::At(Calendar::CaveTableId(caveNumber)).gachaId;
    SendMail(visit, PostType::CaveReward, "MAIL_CAVE",
             {.endTs = RewardMailExpiry(visit), .rewardId = box, .rewardCount = 1});
}

}  // namespace vorak::server
