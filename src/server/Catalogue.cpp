/*
 * Fills a Catalogue from four JSON files and the baked table version. Each file goes through Read,
 * which parses it into its part of the Catalogue and then runs the Check overload for that type,
 * so an id that points at no table row stops the loading instead of surfacing during play. For
 * that reason the game tables have to be loaded first. Any failure leaves as one exception that
 * begins with the file's path.
 */
#include "server/Catalogue.h"

#include "foundation/GameTypes.h"
#include "foundation/Strings.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tables/Tables.h"

// A key missing from the JSON throws with the first macro. With the second it takes the value of a
// default-constructed object, so a product that leaves out isActive is active.
#define REQUIRED_FIELDS NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE
#define OPTIONAL_FIELDS NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

namespace vorak::server {

OPTIONAL_FIELDS(Product, id, isActive, inAppName, tabType, priceType, price, badgeType, gachaId, buyCountLimit,
                startTime, endTime, firstBuyBonus, mileagePoint, mileageRewardId, mileageRewardCount)
OPTIONAL_FIELDS(OfferChoice, gachaId, rewardId, grade, rewardCount, priceType, price)
REQUIRED_FIELDS(OfferSlot, id, choices)
REQUIRED_FIELDS(Shop, version, products, dailySlots, newUserOfferStage, newUserOfferDays)
OPTIONAL_FIELDS(Banner, key, picture, deepLink, startTs, endTs, hideEndTs, invisible, delay)
REQUIRED_FIELDS(WeeklyEvent, type, value, firstDay, days)
REQUIRED_FIELDS(Schedule, epoch, passDays, rubyEventDays, towerRegions, hallRegions, pvpMonsterSets, towerEvents)
REQUIRED_FIELDS(SurvivalPrizes, winTrophies, lossTrophies, winGold, lossGold, streakTrophies, streakGold,
                longestPaidStreak)
REQUIRED_FIELDS(BattlefieldPrizes, winPoints, lossPoints, streakPoints, streakBreakPoints, longestPaidStreak)
REQUIRED_FIELDS(Economy, oldestClientVersion, startGold, startRubies, firstMailBox, rewardMailDays, dailyMissions,
                dailyChests, surplusCardGold, surplusProfileGold, survival, battlefield)

namespace {

void Expect(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

void Check(const Shop& shop) {
    for (const Product& product : shop.products) {
        // At is called only for its failure on an unknown id; the row is dropped. Pass products
        // are exempt, so their gachaId may stay 0.
        if (product.tabType != ShopTabType::Pass) RewardGachaCsv::At(product.gachaId);
        // Without mileage points the reward id is not looked up and may stay 0.
        if (product.mileagePoint > 0) CharacterCsv::At(product.mileageRewardId);
    }
    for (const OfferSlot& slot : shop.dailySlots) {
        Expect(!slot.choices.empty(), "a daily slot has no choices");
        for (const OfferChoice& choice : slot.choices) RewardGachaCsv::At(choice.gachaId);
    }
}

void Check(const std::vector<Banner>& banners) {
    for (const Banner& banner : banners)
        Expect(!banner.key.empty() && !banner.picture.empty(), "a banner needs a key and a picture");
}

void Check(const Schedule& schedule) {
    Expect(schedule.passDays > 0 && schedule.rubyEventDays > 0, "a period has no length");
    // Entries are taken in turn, which needs at least one. towerEvents is not a rotation and may
    // be empty.
    Expect(!schedule.towerRegions.empty() && !schedule.hallRegions.empty() && !schedule.pvpMonsterSets.empty(),
           "a rotation is empty");
    // Looks two tables deep: the region must exist, and so must the stage skill that its row
    // names.
    for (int region : schedule.towerRegions) StageSkillCsv::At(RegionCsv::At(region).towerStageSkill);
    for (int region : schedule.hallRegions) RegionCsv::At(region);
    for (int set : schedule.pvpMonsterSets) MonsterSetCsv::At(set);
}

void Check(const Economy& economy) {
    Expect(economy.dailyChests.size() == 3, "there are three daily chests");
    // The table's list and the JSON's list are matched by position, so their lengths must agree.
    Expect(GlobalCsv::GetIntList("DAILY_REWARD_CONDITION").size() == economy.dailyChests.size(),
           "each daily chest waits for a number of missions");
    // The length must equal the numeric value of Grade::Legend, so a new top grade needs another
    // entry here.
    Expect(std::ssize(economy.surplusCardGold) == Grade::Legend, "surplus gold is given for each grade");
    RewardGachaCsv::At(economy.firstMailBox);
    for (int box : economy.dailyChests) RewardGachaCsv::At(box);
}

// The Check overloads must stay above this template: they are in an unnamed namespace, where
// argument-dependent lookup would not find them later.
template <class Part>
void Read(const std::filesystem::path& file, Part& part) {
    try {
        const auto text = Files::Read(file);
        // Has to come before the dereference below, which is undefined for an empty optional.
        Expect(text.has_value(), "cannot be read");
        nlohmann::json::parse(*text).get_to(part);
        Check(part);
    } catch (const std::exception& error) {
        // Gives, for example, "shop.json: a daily slot has no choices", with the folder in front
        // of the file name.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

int ReadTableVersion() {
    // Lies with the baked tables, not in the folder passed to Load.
    const auto file = Paths::Baked() / "tables" / "version";
    const auto version = Strings::ParseInt(Strings::Trim(Files::Read(file).value_or("")));
    if (!version) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    return *version;
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& folder) {
    Catalogue catalogue;
    Read(folder / "shop.json", catalogue.shop);
    Read(folder / "banners.json", catalogue.banners);
    Read(folder / "schedule.json", catalogue.schedule);
    Read(folder / "economy.json", catalogue.economy);
    catalogue.tableVersion = ReadTableVersion();
    return catalogue;
}

// Returns the first match, active or not, or null for an unknown id. The pointer leads into
// shop.products and is valid only while that vector lives unchanged.
const Product* Catalogue::FindProduct(int id) const {
    const auto found = std::ranges::find(shop.products, id, &Product::id);
    return found == shop.products.end() ? nullptr : &*found;
}

}  // namespace vorak::server
