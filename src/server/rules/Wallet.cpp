/*
 * Moves everything a player gains or pays. Grant sorts a reward by type and notes it in the
 * visit's loot; goods go on to Deposit, cards and profiles to their own functions, and packages to
 * OpenBox, which calls Grant again for its contents. Spend and Deposit end by setting the recovery
 * timers right, apart from free prices and pass points, which return early.
 */
#include "server/rules/Wallet.h"

#include "platform/Crypto.h"
#include "server/rules/Tracks.h"
#include "tables/Tables.h"
#include "tables/rewards/RewardRoll.h"

namespace vorak::server {
namespace {

ErrorCode LackOf(int goodsId) {
    switch (goodsId) {
        case Goods::Gold: return ErrorCode::LackOfGold;
        case Goods::Ruby: return ErrorCode::LackOfRuby;
        case Goods::Stamina: return ErrorCode::LackOfStamina;
        case Goods::GoldKey: return ErrorCode::LackOfGoldKey;
        case Goods::Ticket: return ErrorCode::LackOfTicket;
        case Goods::Token: return ErrorCode::LackOfToken;
        default: return ErrorCode::LackOfRunes;
    }
}

void Regenerate(Visit& visit, int goodsId, int& dueAt, int interval) {
    int& amount = visit.account.goods[goodsId];
    const int full = FullAmount(visit.account, goodsId);
    // Moves the due time on by whole intervals, so time already waited isn't lost. With an
    // interval of 300, due at 1000 and now at 1700, three units are added and the next is due at
    // 1900.
    for (; dueAt != 0 && dueAt <= visit.now && amount < full; dueAt += interval) ++amount;
    if (amount >= full) {
        // A due time of 0 means that no timer runs. An amount above full is left as it is, and the
        // timer starts only once spending brings it below full.
        dueAt = 0;
    } else if (dueAt == 0) {
        dueAt = visit.now + interval;
    }
}

void PaySurplus(Visit& visit, Loot::Cards& cards, int count, int goldEach) {
    cards.surplus += count;
    cards.surplusGold += count * goldEach;
    // Goes straight to Deposit and not through Grant, so this gold appears in the loot beside the
    // cards and not among the goods.
    Deposit(visit, Goods::Gold, count * goldEach);
}

// The first card brings the character; the others are its experience, or gold once it can rise no further.
void GrantCards(Visit& visit, int characterId, int count) {
    const int grade = CharacterCsv::At(characterId).grade;
    Loot::Cards& cards = visit.loot.characters[characterId];
    cards.count += count;
    visit.changedCharacters.insert(characterId);

    const auto [entry, isNew] = visit.account.characters.try_emplace(
        characterId, Character{.level = CharacterLevelCsv::GetStartLevelFromGrade(grade)});
    Character& character = entry->second;
    // Five cards of a new character unlock it and leave four as experience; for one already owned,
    // all five count.
    const int spare = isNew ? count - 1 : count;
    if (character.level < CharacterLevelCsv::MAX_LEVEL) {
        character.exp = AddCapped(character.exp, spare);
    } else {
        // Grades start at 1, the list at 0.
        PaySurplus(visit, cards, spare, visit.catalogue.economy.surplusCardGold.at(grade - 1));
    }
}

// A profile brings its character along when the player lacks it.
void GrantProfile(Visit& visit, int profileId, int count) {
    // Profile ids lie one block above the ids of their characters.
    const int characterId = profileId - kRewardIdBlock;
    if (!visit.account.characters.contains(characterId)) GrantCards(visit, characterId, 1);
    Loot::Cards& cards = visit.loot.profiles[profileId];
    cards.count += count;
    visit.changedCharacters.insert(characterId);

    int& state = visit.account.characters.at(characterId).profileState;
    // State 0 means that the player doesn't have the profile yet. Of three copies, the first then
    // unlocks it and two are paid in gold; otherwise all three are.
    const bool isNew = state == 0;
    if (isNew) state = 1;
    PaySurplus(visit, cards, isNew ? count - 1 : count, visit.catalogue.economy.surplusProfileGold);
}

}  // namespace

int Balance(const Account& account, int goodsId) {
    const auto found = account.goods.find(goodsId);
    return found == account.goods.end() ? 0 : found->second;
}

int FullAmount(const Account& account, int goodsId) {
    switch (goodsId) {
        case Goods::Stamina: return PlayerLevelCsv::At(account.level).stamina;
        case Goods::GoldKey: return GlobalCsv::GetInt("MAX_GOLDKEY");
        case Goods::Ticket: return GlobalCsv::GetInt("PVP_TICKET_MAX");
        case Goods::Token: return GlobalCsv::GetInt("MAX_TOKEN");
        // Only the four goods above have a full amount, so asking for another is refused.
        default: throw Refusal(ErrorCode::BadRequest);
    }
}

int AddCapped(int amount, int more, int cap) {
    // Adds in 64 bits, so the sum can't overflow before the cap is applied.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{amount} + more, cap));
}

void Regenerate(Visit& visit) {
    Regenerate(visit, Goods::Stamina, visit.account.staminaRecoverTs, GlobalCsv::GetInt("STAMINA_INTERVAL"));
    Regenerate(visit, Goods::Ticket, visit.account.ticketRecoverTs, GlobalCsv::GetInt("PVP_TICKET_INTERVAL"));
}

void Spend(Visit& visit, int goodsId, int amount) {
    if (goodsId == Goods::Free) return;
    // The check comes before any change, so a refused payment leaves the balance alone.
    Require(Balance(visit.account, goodsId) >= amount, LackOf(goodsId));
    visit.account.goods[goodsId] -= amount;
    if (goodsId == Goods::Ruby) Advance(visit.account.rubyEvents.spent, amount);
    // Starts the timer if this payment took stamina or tickets below full.
    Regenerate(visit);
}

void Deposit(Visit& visit, int goodsId, int amount) {
    // Points belong to the current pass and never enter the goods.
    if (goodsId == Goods::Point) return GainPassPoints(visit.account.pass, amount);
    int& balance = visit.account.goods[goodsId];
    balance = AddCapped(balance, amount);
    if (goodsId == Goods::Gold) balance = std::min(balance, GlobalCsv::GetInt("MAX_GOLD"));
    if (goodsId == Goods::Ruby) balance = std::min(balance, GlobalCsv::GetInt("MAX_CASH"));
    Regenerate(visit);
}

void Grant(Visit& visit, int rewardId, int count) {
    if (count <= 0) return;
    switch (RewardTypeOf(rewardId)) {
        case RewardType::Package:
            for (int i = 0; i < count; ++i) OpenBox(visit, rewardId);
            break;
        case RewardType::Goods:
            if (rewardId == Goods::RuneRandom) {
                // Counts both ends, so the rune ids from fire to dark must follow one another
                // without a gap.
                constexpr int kRunes = Goods::RuneDark - Goods::RuneFire + 1;
                // Each rune is drawn separately and granted under its own id, so the loot names
                // the runes received and not the random one.
                for (int i = 0; i < count; ++i) Grant(visit, Goods::RuneFire + Crypto::RandomBelow(kRunes), 1);
            } else {
                Deposit(visit, rewardId, count);
                visit.loot.goods[rewardId] += count;
            }
            break;
        case RewardType::Character: GrantCards(visit, rewardId, count); break;
        case RewardType::Profile: GrantProfile(visit, rewardId, count); break;
    }
}

void OpenBox(Visit& visit, int boxId) {
    // Box 0 stands for no reward, as table rows without a box have it.
    if (boxId == 0) return;
    // Noted before the contents are granted, so an outer box comes before the boxes found inside
    // it.
    visit.loot.boxes.push_back(boxId);
    // The upper bound is excluded: 3 and 6 give 3, 4 or 5.
    const auto draw = [](int low, int high) { return low + Crypto::RandomBelow(high - low); };
    for (const RewardData& reward : RollRewardBox(boxId, visit.account.survival.trophies, draw)) {
        Grant(visit, reward.id, reward.value);
    }
}

void GainAccountExp(Visit& visit, int exp) {
    Account& account = visit.account;
    int nextExp = PlayerLevelCsv::At(account.level).nextExp;
    PlayerLevelCsv::GetExpResult(exp, account.level, account.exp, nextExp);
    // Full stamina depends on the level, so a timer that had stopped may have to start again.
    Regenerate(visit);
}

void SendMail(Visit& visit, PostType type, const std::string& key, Mail mail) {
    // The serial, type and texts are set here over whatever the caller passed; the other fields
    // are kept. The key MAIL_CAVE gives the title #MAIL_CAVE_TITLE.
    mail.srl = ++visit.account.lastMailSrl;
    mail.type = static_cast<int>(type);
    mail.title = fmt::format("#{}_TITLE", key);
    mail.desc = fmt::format("#{}_DESC", key);
    visit.account.mailbox.push_back(std::move(mail));
}

}  // namespace vorak::server
