#include "server/web/Api.h"

#include "foundation/BuildSetting.h"
#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "server/rules/Lifecycle.h"
#include "server/wire/Records.h"

namespace vorak::server {
namespace {

constexpr int kLastChannelType = 2;
constexpr std::size_t kMaxChannelIdBytes = 128;
constexpr std::size_t kMaxTransactionBytes = 64;

std::string Text(const Json& answer) {
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Seal(const Json& answer) {
    return SubUtil::EncryptToBase64(Text(answer));
}

std::string SealError(ErrorCode code) {
    return Seal({{"err", {{"type", code}}}});
}

Json Decode(const std::optional<std::string>& body) {
    if (!body) return Json::object();
    try {
        const Bytes cipher = Crypto::FromBase64(*body);
        Require(!cipher.empty(), ErrorCode::BadRequest);
        Json params = Json::parse(SubUtil::DecryptStringFromBytes(cipher), nullptr, false);
        Require(params.is_object(), ErrorCode::BadRequest);
        return params;
    } catch (const CryptoError&) {
        throw Refusal(ErrorCode::BadRequest);
    }
}

// The client version that follows `prefix` in the path, if the path has that form.
std::optional<int> VersionIn(std::string_view path, std::string_view prefix) {
    return path.starts_with(prefix) ? Strings::ParseInt(path.substr(prefix.size())) : std::nullopt;
}

// The pictures are on the download host, whatever address a request came by: an answer that a cache keeps for
// every player must not take the word of one.
Json Banners(const Catalogue& catalogue) {
    const std::string host = BuildSetting::DownloadHost();
    return wire::Array(catalogue.banners, [&host](const Banner& banner) {
        return wire::Object({{"key", banner.key},
                             {"url", fmt::format("{}/Image/{}.png", host, banner.picture)},
                             {"deepLink", banner.deepLink},
                             {"startTs", banner.startTs},
                             {"endTs", banner.endTs},
                             {"hideEndTs", banner.hideEndTs},
                             {"invisible", banner.invisible},
                             {"delay", banner.delay}});
    });
}

// Saves the visit and returns its answer, which the caller keeps, so that both commit together.
Json Finish(const Visit& visit, Json ret) {
    ret["user"] = wire::User(visit.account);
    ret["goods"] = wire::AllGoods(visit.account);
    if (!visit.loot.Empty()) ret["reward"] = wire::Reward(visit.loot);
    if (!visit.changedCharacters.empty()) ret["characters"] = wire::Characters(visit.account, visit.changedCharacters);
    visit.store.SaveAccount(visit.account);
    return wire::Object({{"ret", std::move(ret)}, {"global", wire::Global(visit)}});
}

// A login's kept answer holds neither a session nor the channel id, so that no file gives one away. Each time it is
// given, first or again, it opens a new session, which ends those that the earlier times opened, and it gives back
// the channel id as the request carried it: as the name too, until the player has chosen one.
void GiveLogin(Store& store, int srl, const std::string& channelId, Json& login) {
    Json& ret = login["ret"];
    ret["session"] = store.OpenSession(srl);
    Json& user = ret["user"];
    user["channel_id"] = channelId;
    if (user["user_name"].get_ref<const std::string&>().empty()) user["user_name"] = channelId;
}

void RequireTransactionId(const ApiRequest& request) {
    Require(!request.transaction.empty() && request.transaction.size() <= kMaxTransactionBytes, ErrorCode::BadRequest);
}

}  // namespace

Api::Api(World& world, const NewAccountLimits& newAccounts) : world_(world), newAccounts_(newAccounts) {
    for (auto topic : {AccountEndpoints, CharacterEndpoints, StageEndpoints, ArenaEndpoints, PvPEndpoints,
                       ShopEndpoints, ClaimEndpoints}) {
        endpoints_.merge(topic());
    }
}

std::optional<std::string> Api::Answer(const ApiRequest& request) {
    try {
        const Json body = Decode(request.body);
        const Params params(body);
        // Sealed after the transaction, which is the only one that may run.
        if (const auto endpoint = endpoints_.find(request.path); endpoint != endpoints_.end()) {
            return SubUtil::EncryptToBase64(Play(request, params, endpoint->second));
        }
        if (request.path == "auth/login") return SubUtil::EncryptToBase64(LogIn(request, params));
        if (const auto ret = Boot(request)) return Seal({{"ret", *ret}});
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return SealError(refusal.code);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{:.80} failed: {}", request.path, error.what()));
        return SealError(ErrorCode::ServerFault);
    }
}

std::optional<Json> Api::Boot(const ApiRequest& request) const {
    const Catalogue& catalogue = world_.GetCatalogue();
    if (const auto version = VersionIn(request.path, "version/")) {
        Require(*version >= catalogue.economy.oldestClientVersion, ErrorCode::UpdateRequired);
        return Json{{"csvVer", catalogue.tableVersion}, {"marketVer", catalogue.shop.version}};
    }
    if (VersionIn(request.path, "productList/")) return Json{{"products", wire::Products(catalogue.shop)}};
    if (request.path == "common/banner") return Json{{"noticeBanner", Banners(catalogue)}};
    return std::nullopt;
}

std::string Api::LogIn(const ApiRequest& request, const Params& params) {
    RequireTransactionId(request);
    const int channelType = params.Int("channel_type", 0, kLastChannelType);
    const std::string channelId = params.Text("channel_id", kMaxChannelIdBytes);
    Json answer;
    world_.Transact([&](Store& store) {
        const auto known = store.FindAccount(channelType, channelId);
        Require(known || newAccounts_.Take(request.address), ErrorCode::TooManyNewAccounts);
        const int srl = known ? *known : store.CreateAccount(channelType, channelId);
        if (const auto kept = store.FindAnswer(srl, request.transaction)) {
            answer = Json::parse(*kept);
        } else {
            Visit visit = world_.Open(srl).value();
            // The tutorial always starts over, and needs the mail, gold and stamina that an earlier attempt spent.
            if (!visit.account.tutorialCleared) ResetToStart(visit);
            answer = Finish(visit, LoginState(visit));
            store.KeepAnswer(srl, request.transaction, answer);
        }
        GiveLogin(store, srl, channelId, answer);
    });
    return Text(answer);
}

std::string Api::Play(const ApiRequest& request, const Params& params, Endpoint endpoint) {
    RequireTransactionId(request);
    std::shared_ptr<const std::string> answer;
    world_.Transact([&](Store& store) {
        const auto session = store.FindSession(request.session);
        Require(session.has_value(), ErrorCode::SessionExpired);
        Require(!session->replaced, ErrorCode::LoggedInElsewhere);
        if (auto kept = store.FindAnswer(session->srl, request.transaction)) {
            answer = std::make_shared<const std::string>(std::move(*kept));
            return;
        }

        auto visit = world_.Open(session->srl);
        Require(visit.has_value(), ErrorCode::SessionExpired);
        answer = store.KeepAnswer(session->srl, request.transaction, Finish(*visit, endpoint(*visit, params)));
    });
    return *answer;
}

}  // namespace vorak::server
