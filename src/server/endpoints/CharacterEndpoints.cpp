/*
 * Serves the requests that raise a character, switch its profile or move it into a deck. Each
 * handler goes through NamedCharacter, which refuses an id the account does not own, marks the
 * character as changed and hands back its table row with its live state. The handler then checks
 * its own conditions, pays where there is a price and writes to the account in place.
 */
#include "server/endpoints/Endpoints.h"
#include "server/rules/Goals.h"
#include "server/rules/Wallet.h"
#include "server/wire/Records.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

constexpr int kFullyAwakened = -1;

struct Owned {
    const CharacterCsv::Data& row;
    // A reference into the account, so it stays writable through the const structured bindings
    // below.
    Character& state;
};

Owned NamedCharacter(Visit& visit, const Params& params) {
    const int id = params.Int("characterId");
    Require(visit.account.characters.contains(id), ErrorCode::CharacterNotOwned);
    visit.changedCharacters.insert(id);
    return {CharacterCsv::At(id), visit.account.characters.at(id)};
}

Json LevelUp(Visit& visit, const Params& params) {
    const auto [row, character] = NamedCharacter(visit, params);
    Require(character.level < CharacterLevelCsv::MAX_LEVEL, ErrorCode::LimitReached);
    const int neededExp = CharacterLevelCsv::GetNextExp(row.grade, character.level);
    Require(character.exp >= neededExp, ErrorCode::CharacterNotReady);

    // Cost and account experience belong to the level being left, so the row is looked up before
    // the increment. With 120 experience and 100 needed, the character keeps 20.
    const auto& level = CharacterLevelCsv::At(character.level);
    Spend(visit, Goods::Gold, level.upgradeCost);
    character.exp -= neededExp;
    ++character.level;
    GainAccountExp(visit, level.upgradeGetExp);
    Record(visit.account, Deed::LevelUpCharacter);
    return {};
}

Json Awaken(Visit& visit, const Params& params) {
    const auto [row, character] = NamedCharacter(visit, params);
    Require(row.awakeningId != 0, ErrorCode::LimitReached);
    // The entry at the current awakening is the character level that the next one needs. The -1
    // that marks the end must be ruled out first, since every level would pass the comparison
    // after it.
    const int neededLevel = AwakeningCsv::At(row.awakeningId).openLevel.at(character.awakenLevel);
    Require(neededLevel != kFullyAwakened, ErrorCode::LimitReached);
    Require(character.level >= neededLevel, ErrorCode::CharacterNotReady);

    for (const auto& [goodsId, amount] : AwakeningLevelCsv::GetNeedGoods(row.grade, character.awakenLevel)) {
        Spend(visit, goodsId, amount);
    }
    ++character.awakenLevel;
    Record(visit.account, Deed::AwakenCharacter);
    return {};
}

Json SwitchProfile(Visit& visit, const Params& params) {
    Character& character = NamedCharacter(visit, params).state;
    Require(character.profileState != 0, ErrorCode::CharacterNotReady);
    character.profileState = params.Int("pfstate", 1, 2);
    return {};
}

// A member of the squad trades places with the slot's holder.
Json ChangeSlot(Visit& visit, const Params& params) {
    const int id = NamedCharacter(visit, params).row.id;
    std::vector<int>& deck = visit.account.decks.at(DeckIndex(visit, params));
    int& slot = deck.at(params.Int("slotIdx", 0, static_cast<int>(deck.size()) - 1));
    // The old holder moves to the member's former place before the slot is overwritten, so the id
    // does not end up in the deck twice. In {1, 2, 3}, putting 3 in slot 0 gives {3, 2, 1}; a
    // character from outside the deck simply replaces the holder.
    if (const auto member = std::ranges::find(deck, id); member != deck.end()) *member = slot;
    slot = id;
    return {{"deck", wire::Decks(visit.account)}};
}

}  // namespace

Endpoints CharacterEndpoints() {
    return {{"play/character/levelUp", LevelUp},
            {"play/character/awaken", Awaken},
            {"play/character/profileState", SwitchProfile},
            {"play/character/slotChange", ChangeSlot}};
}

}  // namespace vorak::server
