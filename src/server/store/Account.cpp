#include "server/store/Account.h"

#include <nlohmann/json.hpp>

#define STORED_FIELDS NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

namespace vorak::server {

STORED_FIELDS(Character, level, exp, awakenLevel, profileState)
STORED_FIELDS(Mission, id, target, count, claimed)
STORED_FIELDS(Mail, srl, type, title, desc, endTs, rewardId, rewardCount, season, rank, score, section)
STORED_FIELDS(DailyOffer, id, gachaId, rewardId, rewardCount, priceType, price, bought)
STORED_FIELDS(DayRecord, number, deeds, missions, claimedRuneQuests, openedChests, offers, adRefills, tokenRefills,
              battlefieldPoints, battlefieldStreak, battlefieldBoxes, battlefieldResets)
STORED_FIELDS(WeekRecord, number, deeds, claimedRuneQuests)
STORED_FIELDS(PassTracks, premium, nextPremium, nextNormal)
STORED_FIELDS(SeasonPass, number, step, points, tracks)
STORED_FIELDS(TierProgress, amount, nextTier)
STORED_FIELDS(RubyEvents, number, spent, bought)
STORED_FIELDS(Attendance, day, claimed)
STORED_FIELDS(Purchase, count, mileageClaimed)
STORED_FIELDS(SurvivalRecord, trophies, topTrophies, streak, topStreak, wins, losses, nextReward)
STORED_FIELDS(HallRecord, season, tries, damage)
STORED_FIELDS(CaveRecord, number, tries, progress)
STORED_FIELDS(Run, kind, startedAt, stage, difficulty, phase)
STORED_FIELDS(Account, srl, channelType, name, registeredAt, tutorialCleared, level, exp, goods, staminaRecoverTs,
              ticketRecoverTs, characters, decks, latestStage, stageClearRewards, nextRegionReward, run, deeds,
              claimedQuests, day, week, pass, previousPass, seasonMissions, rubyEvents, levelPass, attendance, mailbox,
              lastMailSrl, purchases, newUserPackageEndTs, inMatch, survival, battlefieldBoxesTowardSpecial,
              towerSeason, towerTopScore, towerTopFloor, hall, cave)

std::string ToDocument(const Account& account) {
    return nlohmann::json(account).dump();
}

Account FromDocument(std::string_view document) {
    return nlohmann::json::parse(document).get<Account>();
}

}  // namespace vorak::server
