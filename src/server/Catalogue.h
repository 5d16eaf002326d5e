// What the server decides beyond the game tables: products, banners, calendars and a few amounts.
// It is read once from the JSON files of assets/server/, whose keys are these fields.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vorak::server {

inline constexpr const char* kSeasonPassProduct = "vorak_season_pass";
inline constexpr const char* kLevelPassProduct = "vorak_level_pass";
inline constexpr const char* kNewUserProduct = "vorak_newuser_package";

struct Product {
    int id = 0;
    bool isActive = true;
    std::string inAppName;
    int tabType = 0;
    int priceType = 0;
    int price = 0;
    int badgeType = 0;
    int gachaId = 0;
    int buyCountLimit = 0;
    int startTime = 0;
    int endTime = 0;
    int firstBuyBonus = 0;  // rubies
    int mileagePoint = 0;
    int mileageRewardId = 0;
    int mileageRewardCount = 0;
};

// One thing that a slot of the daily shop may hold.
struct OfferChoice {
    int gachaId = 0;   // names and pictures the offer
    int rewardId = 0;  // or 0 for a random character of `grade`
    int grade = 0;
    int rewardCount = 0;
    int priceType = 0;
    int price = 0;
};

struct OfferSlot {
    int id = 0;
    std::vector<OfferChoice> choices;
};

struct Shop {
    int version = 0;
    std::vector<Product> products;
    std::vector<OfferSlot> dailySlots;
    int newUserOfferStage = 0;  // clearing it starts the offer
    int newUserOfferDays = 0;
};

struct Banner {
    std::string key;
    std::string picture;
    std::string deepLink;
    int startTs = 0;
    int endTs = 0;
    int hideEndTs = 0;
    int invisible = 0;
    int delay = 0;
};

// A tower bonus that returns every week.
struct WeeklyEvent {
    int type = 0;
    int value = 0;
    int firstDay = 0;  // of the week, from 0
    int days = 0;
};

// The lists are used in turn, one entry to a period.
struct Schedule {
    int epoch = 0;  // where day 1 and week 1 begin
    int passDays = 0;
    int rubyEventDays = 0;
    std::vector<int> towerRegions;
    std::vector<int> hallRegions;
    std::vector<int> pvpMonsterSets;
    std::vector<WeeklyEvent> towerEvents;
};

struct SurvivalPrizes {
    int winTrophies = 0;
    int lossTrophies = 0;
    int winGold = 0;
    int lossGold = 0;
    int streakTrophies = 0;  // for each earlier win of the streak
    int streakGold = 0;
    int longestPaidStreak = 0;
};

struct BattlefieldPrizes {
    int winPoints = 0;
    int lossPoints = 0;
    int streakPoints = 0;       // for each earlier win of the streak
    int streakBreakPoints = 0;  // for each win of the streak that the loser had
    int longestPaidStreak = 0;
};

struct Economy {
    int oldestClientVersion = 0;
    int startGold = 0;
    int startRubies = 0;
    int firstMailBox = 0;
    int rewardMailDays = 0;
    int dailyMissions = 0;
    std::vector<int> dailyChests;
    std::vector<int> surplusCardGold;  // by grade
    int surplusProfileGold = 0;
    SurvivalPrizes survival;
    BattlefieldPrizes battlefield;
};

struct Catalogue {
    // Needs the game tables. Throws, naming the file, when one is malformed or names a row that the tables lack.
    static Catalogue Load(const std::filesystem::path& folder);

    const Product* FindProduct(int id) const;

    Shop shop;
    std::vector<Banner> banners;
    Schedule schedule;
    Economy economy;
    int tableVersion = 0;
};

}  // namespace vorak::server
