// Everything the server knows about one player, stored as one document. A part that belongs to a
// period carries that period's number and is replaced when the account is next used after it (CatchUp).
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorak::server {

// What the server counts for missions and quests. The numbers are stored.
enum class Deed {
    VisitDay = 0,
    LevelUpCharacter = 1,
    AwakenCharacter = 2,
    BuyInShop = 3,
    BuyDailyOffer = 4,
    RefreshDailyOffers = 5,
    ClaimMission = 6,
    OpenDailyChest = 7,
    ClaimPassReward = 8,
    ClaimRegionReward = 9,
    PlaySurvival = 10,
    WinSurvival = 11,
    ClaimWinBonus = 12,
    ClaimTrophyReward = 13,
    PlayBattlefield = 14,
    EnterTower = 15,
    EnterCave = 16,
    ClearCave = 17,
    EnterHall = 18,
};
using DeedCounts = std::map<Deed, int>;

struct Character {
    int level = 1;
    int exp = 0;
    int awakenLevel = 0;
    int profileState = 0;  // 0 no profile, 1 owned, 2 owned and shown

    bool operator==(const Character&) const = default;
};

struct Mission {
    int id = 0;
    int target = 0;
    int count = 0;
    bool claimed = false;

    bool operator==(const Mission&) const = default;
};

struct Mail {
    int srl = 0;
    int type = 0;  // a PostType
    std::string title;
    std::string desc;
    int endTs = 0;  // 0 never expires
    int rewardId = 0;
    int rewardCount = 0;
    // The result that a season's reward mail reports; `season` is 0 in any other mail.
    int season = 0;
    int rank = 0;
    int score = 0;
    std::string section;

    bool operator==(const Mail&) const = default;
};

struct DailyOffer {
    int id = 0;
    int gachaId = 0;
    int rewardId = 0;
    int rewardCount = 0;
    int priceType = 0;
    int price = 0;
    bool bought = false;

    bool operator==(const DailyOffer&) const = default;
};

struct DayRecord {
    int number = 0;
    DeedCounts deeds;
    std::vector<Mission> missions;
    std::set<int> claimedRuneQuests;
    std::set<int> openedChests;
    std::vector<DailyOffer> offers;
    std::map<int, int> adRefills;  // by goods id
    int tokenRefills = 0;
    int battlefieldPoints = 0;
    int battlefieldStreak = 0;
    int battlefieldBoxes = 0;
    int battlefieldResets = 0;

    bool operator==(const DayRecord&) const = default;
};

struct WeekRecord {
    int number = 0;
    DeedCounts deeds;
    std::set<int> claimedRuneQuests;

    bool operator==(const WeekRecord&) const = default;
};

// The two reward tracks of a pass. Every step below a `next` has been claimed.
struct PassTracks {
    bool premium = false;
    int nextPremium = 0;
    int nextNormal = 0;

    bool operator==(const PassTracks&) const = default;
};

struct SeasonPass {
    int number = 0;
    int step = 0;
    int points = 0;
    PassTracks tracks;

    bool operator==(const SeasonPass&) const = default;
};

// An amount that reaches the tiers of a table, which are claimed in order.
struct TierProgress {
    int amount = 0;
    int nextTier = 0;

    bool operator==(const TierProgress&) const = default;
};

struct RubyEvents {
    int number = 0;
    TierProgress spent;
    TierProgress bought;

    bool operator==(const RubyEvents&) const = default;
};

struct Attendance {
    int day = 1;
    bool claimed = false;

    bool operator==(const Attendance&) const = default;
};

struct Purchase {
    int count = 0;
    bool mileageClaimed = false;

    bool operator==(const Purchase&) const = default;
};

struct SurvivalRecord {
    int trophies = 0;
    int topTrophies = 0;
    int streak = 0;
    int topStreak = 0;
    int wins = 0;
    int losses = 0;
    int nextReward = 0;

    bool operator==(const SurvivalRecord&) const = default;
};

struct HallRecord {
    int season = 0;
    int tries = 0;
    TierProgress damage;

    bool operator==(const HallRecord&) const = default;
};

enum class CaveProgress { Open = 0, Cleared = 1, Claimed = 2 };

struct CaveRecord {
    int number = 0;
    int tries = 0;
    CaveProgress progress = CaveProgress::Open;

    bool operator==(const CaveRecord&) const = default;
};

enum class RunKind { None = 0, Stage = 1, Tower = 2, Hall = 3, Cave = 4, Survival = 5, Battlefield = 6 };
enum class MatchPhase { Entered = 0, Fighting = 1, Settled = 2 };

// The battle that was started last and has not been ended. Giving up sends no end, so a start replaces it.
struct Run {
    RunKind kind = RunKind::None;
    int startedAt = 0;
    int stage = 0;
    int difficulty = 0;
    MatchPhase phase = MatchPhase::Entered;

    bool operator==(const Run&) const = default;
};

struct Account {
    int srl = 0;
    // The login's channel; its id is kept only as a hash, beside the account.
    int channelType = 0;
    std::string name;  // empty until the player has chosen one
    int registeredAt = 0;
    bool tutorialCleared = false;
    int level = 1;
    int exp = 0;

    std::map<int, int> goods;  // by goods id
    int staminaRecoverTs = 0;
    int ticketRecoverTs = 0;

    std::map<int, Character> characters;  // by character id
    std::vector<std::vector<int>> decks;

    std::array<int, 3> latestStage{1, 1, 1};  // by difficulty, the first stage not yet cleared
    std::set<int> stageClearRewards;
    std::map<int, int> nextRegionReward;  // by region type
    Run run;

    DeedCounts deeds;
    std::set<int> claimedQuests;
    DayRecord day;
    WeekRecord week;
    SeasonPass pass;
    SeasonPass previousPass;
    std::vector<Mission> seasonMissions;
    RubyEvents rubyEvents;
    PassTracks levelPass;
    Attendance attendance;

    std::vector<Mail> mailbox;
    int lastMailSrl = 0;
    std::map<int, Purchase> purchases;  // by product id
    int newUserPackageEndTs = 0;

    bool inMatch = false;  // kept apart from `run`, so that starting another battle does not escape a loss
    SurvivalRecord survival;
    int battlefieldBoxesTowardSpecial = 0;
    int towerSeason = 0;
    int towerTopScore = 0;
    int towerTopFloor = 0;
    HallRecord hall;
    CaveRecord cave;

    bool HasChosenName() const { return !name.empty(); }

    bool operator==(const Account&) const = default;
};

std::string ToDocument(const Account& account);
// Fields that the document lacks keep their defaults, so that new ones need no migration.
Account FromDocument(std::string_view document);

}  // namespace vorak::server
