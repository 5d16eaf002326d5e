/*
 * Answers the requests that concern the account itself and builds the state sent at login.
 * AccountEndpoints maps each path to a handler, which changes the account in the Visit and returns
 * the body of the reply. Handlers refuse by throwing, and apart from Drop none of them writes to
 * the store.
 */
#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "server/endpoints/Endpoints.h"
#include "server/rules/Wallet.h"
#include "server/store/Store.h"
#include "server/wire/Records.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

// Bounds the text as received, in bytes. The limits from GlobalCsv apply to the trimmed and
// decoded name.
constexpr std::size_t kMaxNameBytes = 256;
constexpr auto kStaffPrefix = "GM";

Json ChangeName(Visit& visit, const Params& params) {
    // Trimmed before any test, so that what is tested is exactly what is stored.
    const std::string name(Strings::Trim(params.Text("name", kMaxNameBytes)));
    const auto length = std::ssize(Strings::Decode(name));
    Require(length >= GlobalCsv::GetInt("NAME_LENGTH_MIN") && length <= GlobalCsv::GetInt("NAME_LENGTH_MAX") &&
                SubUtil::NickNameCheck(name) && !ProhibitedWordCsv::FindWord(name) && !name.starts_with(kStaffPrefix),
            ErrorCode::NameNotAllowed);
    // The first choice of a name is free. This must come after the tests and before the
    // assignment, since it asks about the name held until now.
    if (visit.account.HasChosenName()) Spend(visit, Goods::Ruby, GlobalCsv::GetInt("CHANGE_NAME_COST"));
    visit.account.name = name;
    return {};
}

Json ConsumeGoods(Visit& visit, const Params& params) {
    Spend(visit, Goods::Gold, params.Int("gold"));
    // If the rubies are refused, the gold just spent comes back with the undone transaction.
    Spend(visit, Goods::Ruby, params.Int("ruby"));
    return {};
}

Json ClearTutorial(Visit& visit, const Params&) {
    visit.account.tutorialCleared = true;
    return {};
}

// Its news travel in "global".
Json Sync(Visit&, const Params&) {
    return {};
}

Json Drop(Visit& visit, const Params&) {
    visit.store.DeleteAccount(visit.account.srl);
    return {};
}

}  // namespace

Json LoginState(const Visit& visit) {
    const Account& account = visit.account;
    // Holds the id of every character, so that the reply lists them all.
    std::set<int> owned;
    for (const auto& [id, character] : account.characters) owned.insert(id);
    return wire::Object({{"timestamp", visit.now},
                         {"decks", wire::Decks(account)},
                         {"characters", wire::Characters(account, owned)},
                         {"purchaseHist", wire::PurchaseHistory(account)},
                         {"pvpInfo", wire::Survival(account)},
                         {"bfPvpInfo", wire::Battlefield(account)},
                         {"regionReward", wire::RegionRewards(account)},
                         {"towerData", wire::Tower(visit, wire::WithBoard::No)},
                         {"caveData", wire::Cave(visit)},
                         {"hallData", wire::Hall(visit, wire::WithBoard::No)},
                         {"nuPackageTime", account.newUserPackageEndTs},
                         {"stageClearReward", account.stageClearRewards}});
}

Endpoints AccountEndpoints() {
    return {{"play/user/changeName", ChangeName},
            {"play/user/consumeToken", ConsumeGoods},
            {"play/user/tutorial_clear", ClearTutorial},
            {"play/user/sync", Sync},
            {"play/events/sync", Sync},
            {"play/user/drop", Drop}};
}

}  // namespace vorak::server
