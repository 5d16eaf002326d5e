/*
 * Writes accounts, loot, the shop and the rankings as the JSON members that answers are made of.
 * Most functions need only the account, while Cave, Tower and Hall take the whole visit for its
 * calendar, and the last two also read the store's boards. Tower and Hall derive the board's name
 * from the season's number and use it both for the player's own row, through OwnStanding, and for
 * the top rows. The helpers in the unnamed namespace hold the shapes used inside larger answers,
 * such as a squad or a season's times.
 */
#include "server/wire/Records.h"

#include "server/rules/Tracks.h"
#include "server/rules/Wallet.h"
#include "server/store/Store.h"
#include "tables/Tables.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak::server::wire {
namespace {

// Walks the known keys and not the map, so every goods key is present, with 0 where the map has no
// entry. With only one id in the map at 50, that key gets 50 and the others 0. An id that has no
// key in kGoodsKeys is left out.
Json Amounts(const std::map<int, int>& amounts) {
    Json object;
    for (const auto& [id, key] : kGoodsKeys) object[std::string(key)] = amounts.contains(id) ? amounts.at(id) : 0;
    return object;
}

// Characters and profiles are granted in the same form and differ only in the name of the id
// member, so Reward passes that name in.
Json Cards(const char* idKey, const std::map<int, Loot::Cards>& cards) {
    return Array(cards, [idKey](const auto& entry) {
        const auto& [id, granted] = entry;
        return Object(
            {{idKey, id}, {"cnt", granted.count}, {"overGold", granted.surplusGold}, {"overCount", granted.surplus}});
    });
}

// Shared by HallRow and StageRow, so a change of a member's name here reaches both rankings. The
// values come from the score, not from the account, so they are those kept with the result.
Json Squad(const Score& score) {
    return Array(score.squad, [](const SquadMember& member) {
        return Object({{"characterId", member.id},
                       {"level", member.level},
                       {"awakenLevel", member.awakenLevel},
                       {"profile_state", member.profileState}});
    });
}

Json TowerRow(const Standing& row) {
    return Object({{"rank", row.rank}, {"name", row.name}, {"score", row.score.merit}, {"floor", row.score.reached}});
}

Json HallRow(const Standing& row) {
    return Object({{"rank", row.rank},
                   {"name", row.name},
                   {"score", row.score.merit},
                   {"score_total", row.score.total},
                   {"tryCount", row.score.tries},
                   {"userLevel", row.level},
                   {"characters", Squad(row.score)}});
}

// Tower adds a member to this object afterwards, while Hall sends it as it is.
Json SeasonInfo(const Season& season) {
    return Object({{"seasonId", season.number},
                   {"endTime", season.end},
                   {"nextTime", season.next},
                   {"regionId", season.regionId}});
}

}  // namespace

Json User(const Account& account) {
    // The server keeps no channel id, so only the login's answer gives it back (Api::LogIn), and the others give an
    // empty one. The game takes a name that equals it for one not chosen yet.
    return Object({{"user_name", account.name},
                   {"user_srl", account.srl},
                   {"channel_type", account.channelType},
                   {"channel_id", ""},
                   {"level", account.level},
                   {"exp", account.exp},
                   {"latestStageId_Normal", account.latestStage[Difficulty::Normal]},
                   {"latestStageId_Hard", account.latestStage[Difficulty::Hard]},
                   {"latestStageId_VeryHard", account.latestStage[Difficulty::VeryHard]},
                   {"tutorial", account.tutorialCleared ? 1 : 0},
                   {"regDate", account.registeredAt}});
}

Json AllGoods(const Account& account) {
    Json goods = Amounts(account.goods);
    // Amounts writes the keys for Reward as well, so "point" is taken out here and not there.
    // Erasing a key that is absent does nothing.
    goods.erase("point");
    goods["staminaRecoverTs"] = account.staminaRecoverTs;
    goods["ticketRecoverTs"] = account.ticketRecoverTs;
    goods["tokenBuyCount"] = account.day.tokenRefills;
    return goods;
}

// Every id must be one that the account owns, since the lookup has no fallback for a missing
// character. The set gives each character once, in ascending order of id.
Json Characters(const Account& account, const std::set<int>& ids) {
    return Array(ids, [&account](int id) {
        const Character& character = account.characters.at(id);
        return Object({{"characterId", id},
                       {"exp", character.exp},
                       {"level", character.level},
                       {"awakenLevel", character.awakenLevel},
                       {"profile_state", character.profileState}});
    });
}

Json Decks(const Account& account) {
    // The decks become an object keyed "0", "1" and so on by their place in the account, not an
    // array. With no decks at all it stays null.
    Json decks;
    for (int index = 0; const auto& deck : account.decks) decks[std::to_string(index++)] = deck;
    return decks;
}

// The goods lie at the top level of the reward, zeros included, with the cards and boxes beside
// them under their own keys.
Json Reward(const Loot& loot) {
    Json reward = Amounts(loot.goods);
    reward["character"] = Cards("characterId", loot.characters);
    reward["charProfile"] = Cards("profileId", loot.profiles);
    reward["gachaIds"] = loot.boxes;
    return reward;
}

Json Products(const Shop& shop) {
    return Array(shop.products, [](const Product& product) {
        return Object({{"id", product.id},
                       {"isActive", product.isActive},
                       {"inAppName", product.inAppName},
                       {"tabType", product.tabType},
                       {"priceType", product.priceType},
                       {"price", product.price},
                       {"badgeType", product.badgeType},
                       {"gachaId", product.gachaId},
                       {"buyCountLimit", product.buyCountLimit},
                       {"startTime", product.startTime},
                       {"endTime", product.endTime},
                       {"firstBuyBonus", product.firstBuyBonus},
                       {"mileagePoint", product.mileagePoint},
                       {"mileageRewardId", product.mileageRewardId},
                       {"mileageRewardCount", product.mileageRewardCount}});
    });
}

// Lists only the products with a purchase entry. "hasMileage" is true while the mileage reward is
// still to be claimed.
Json PurchaseHistory(const Account& account) {
    return Array(account.purchases, [](const auto& entry) {
        const auto& [id, purchase] = entry;
        return Object({{"productId", id}, {"buyCnt", purchase.count}, {"hasMileage", !purchase.mileageClaimed}});
    });
}

// Walks the table's regions and not the account's, so a region where nothing has been claimed is
// sent too. Such a region has no entry in nextRegionReward and starts from 0. The test with
// contains keeps the read from adding an entry to the account, which is const here.
Json RegionRewards(const Account& account) {
    return Array(RegionRewardCsv::data, [&account](const auto& entry) {
        const int region = entry.first;
        const int claimed = account.nextRegionReward.contains(region) ? account.nextRegionReward.at(region) : 0;
        return Object({{"regionType", region}, {"rewardStep", Track::RegionStars(region).Next(claimed)}});
    });
}

Json Survival(const Account& account) {
    const SurvivalRecord& record = account.survival;
    // The streak, trophies, wins and losses go out as recorded, but lastReward is first translated
    // by the trophy track from the account's own position.
    return Object({{"winningStreak", record.streak},
                   {"trophy", record.trophies},
                   {"topTrophy", record.topTrophies},
                   {"lastReward", Track::Trophies().Next(record.nextReward)},
                   {"winCnt", record.wins},
                   {"loseCnt", record.losses}});
}

// Four of these values belong to the day's record. accRewardCnt comes from the account itself, so
// it is not tied to that record.
Json Battlefield(const Account& account) {
    return Object({{"winStreak", account.day.battlefieldStreak},
                   {"dayRewardCnt", account.day.battlefieldBoxes},
                   {"battlePoint", account.day.battlefieldPoints},
                   {"accRewardCnt", account.battlefieldBoxesTowardSpecial},
                   {"rewardResetCnt", account.day.battlefieldResets}});
}

Json Cave(const Visit& visit) {
    const CaveRecord& cave = visit.account.cave;
    // The table id follows from the number stored in the player's record, while endTs comes from
    // the calendar's current cave.
    return Object({{"tableId", Calendar::CaveTableId(cave.number)},
                   {"tryCount", cave.tries},
                   {"state", cave.progress},
                   {"endTs", visit.calendar.Cave().end}});
}

Json Tower(const Visit& visit, WithBoard withBoard) {
    // One copy of the season serves the board's name, the times and the region, so that they all
    // speak of the same season.
    const Season season = visit.calendar.Tower();
    const std::string board = TowerBoard(season.number);
    Json tower = Object({{"towerInfo", SeasonInfo(season)},
                         {"myRank", TowerRow(OwnStanding(visit, board))},
                         {"myTopScore", visit.account.towerTopScore}});
    // The skill belongs to the season's region and is sent for the tower only, so it is added here
    // and not in SeasonInfo.
    tower["towerInfo"]["stageSkillId"] = RegionCsv::At(season.regionId).towerStageSkill;
    // The store is asked for the top rows only when they are wanted. The player's own row above is
    // sent in either case.
    if (withBoard == WithBoard::Yes) tower["board"] = Array(visit.store.Top(board, kBoardRows), TowerRow);
    return tower;
}

// Works as Tower does, on the hall's season and board. missionStep comes from the damage tier in
// the account and not from the board.
Json Hall(const Visit& visit, WithBoard withBoard) {
    const Season season = visit.calendar.Hall();
    const std::string board = HallBoard(season.number);
    Json hall = Object({{"hallInfo", SeasonInfo(season)},
                        {"myRank", HallRow(OwnStanding(visit, board))},
                        {"missionStep", Track::HallDamage().Next(visit.account.hall.damage.nextTier)}});
    if (withBoard == WithBoard::Yes) hall["board"] = Array(visit.store.Top(board, kBoardRows), HallRow);
    return hall;
}

Json StageRow(const Standing& standing) {
    return Object({{"name", standing.name},
                   {"userLevel", standing.level},
                   {"rank", standing.rank},
                   {"stage", standing.score.reached},
                   {"stageTime", standing.score.milliseconds},
                   {"characters", Squad(standing.score)}});
}

Standing OwnStanding(const Visit& visit, const std::string& board) {
    const Account& account = visit.account;
    // A player without a row still gets one with their own name and level. The members not named
    // here keep the defaults of Standing.
    return visit.store.FindStanding(board, account.srl)
        .value_or(Standing{.name = account.name, .level = account.level});
}

}  // namespace vorak::server::wire
