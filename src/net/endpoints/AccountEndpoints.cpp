/*
 * Builds the parameters of the boot and account requests and spreads their answers over the
 * player, goods, shop, dungeon and arena stores. The boot requests depend on their order: the
 * version check sets the client version that the market list, the banners and the login send, and
 * its answer brings the table and market versions that the login sends too. The login then stores
 * the session, the server's clock difference and the channel used.
 */
#include "net/endpoints/AccountEndpoints.h"

#include <fmt/format.h>

#include "foundation/SubUtil.h"
#include "net/banners/NoticeBannerManager.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Version.h"
#include "player/ArenaManager.h"
#include "player/DungeonManager.h"
#include "player/GoodsManager.h"
#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "player/ShopManager.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr int kGuestChannel = 0;

// The difference is server minus device: a server time of 1000 against a device time of 940 gives
// 60.
void LearnServerClock(int serverTime) {
    const int deviceTime = SubUtil::GetCurrentUnixTime();
    SubUtil::m_iDiffServerTime = WrapSub(serverTime, deviceTime);
    Log::Info(fmt::format("Server time {}, device time {}, difference {}", serverTime, deviceTime,
                          SubUtil::m_iDiffServerTime));
}

void RememberLogin(const PlayerData& player) {
    Preferences::SetInt("channelType", player.channelType);
    Preferences::SetString("channelId", player.channelId);
    // The guest id has its own key, so a later login through another channel overwrites channelId
    // but not this.
    if (player.channelType == kGuestChannel) Preferences::SetString("guestId", player.channelId);
}

}  // namespace

// The dots are dropped to make one number: "1.4.2" becomes 142, and the path "version/142". The
// version has to begin with a digit, since std::stoi throws when it finds no number. The value is
// stored before Begin because the path and later requests read it.
void NetVersionCheck::Request(Del_Void onSuccess) {
    std::string digits = ApplicationVersion();
    std::erase(digits, '.');
    PlayerManager::playerData.clientVer = std::stoi(digits);
    Begin(kNoParameters, std::move(onSuccess), fmt::format("{}/{}", api, PlayerManager::playerData.clientVer));
}

void NetVersionCheck::Apply(const Json& result) {
    PlayerManager::playerData.csvVer = ReadInt(result, "csvVer");
    ShopManager::marketVer = ReadInt(result, "marketVer");
}

// Needs the client version that NetVersionCheck::Request stores.
void NetMarketList::Request(Del_Void onSuccess) {
    Begin(kNoParameters, std::move(onSuccess), fmt::format("{}/{}", api, PlayerManager::playerData.clientVer));
}

void NetMarketList::Apply(const Json& result) {
    ShopManager::ParseMarketProduct(result);
}

void NetNoticeBanner::Request(Del_Void onSuccess) {
    const Json parameters{
        // This request alone counts the platforms from 0.
        {"platform", PlayerManager::platform - 1},
        {"language", LanguageCsv::currentLanguage},
        {"clientVer", PlayerManager::playerData.clientVer},
    };
    Begin(parameters, std::move(onSuccess));
}

void NetNoticeBanner::Apply(const Json& result) {
    NoticeBannerManager::ParseNoticeBanner(result);
}

// Setting the end flag releases CheckNoticeBanner, which waits for it and then carries on with the
// list as it stands.
void NetNoticeBanner::Refused(int errorCode) {
    Endpoint::Refused(errorCode);
    isEndRequest = true;
}

void NetLogin::Request(int channelType, const std::string& channelId, Del_Void onSuccess) {
    const Json parameters{
        {"platform", PlayerManager::platform},
        {"channel_type", channelType},
        {"channel_id", channelId},
        {"device_id", Device::UniqueIdentifier()},
        {"client_version", PlayerManager::playerData.clientVer},
        {"asset_version", PlayerManager::playerData.csvVer},
        {"market_version", ShopManager::marketVer},
    };
    // Cleared for each attempt, so that an earlier refusal is not read as this login's.
    isRefused = false;
    Begin(parameters, std::move(onSuccess));
}

// Nothing is flagged until the player closes the message. isRefused is set before isEndRequest, so
// whoever waits for the end already finds the refusal.
void NetLogin::Refused(int errorCode) {
    NetworkManager::ShowErrorPopupThen(errorCode, [] {
        isRefused = true;
        isEndRequest = true;
    });
}

// RememberLogin has to follow ParsePlayerData, as it saves the channel from the player data filled
// there.
void NetLogin::Apply(const Json& result) {
    NetworkManager::Instance().sessionId = ReadText(result, "session");
    PlayerManager::ParsePlayerData(result);
    GoodsManager::ParseGoodsData(result);
    PlayerManager::ParseDeckInfo(result);
    PlayerManager::ParseCharacterData(result, false);
    LearnServerClock(ReadInt(result, "timestamp"));

    ShopManager::ParsePurchaseHistory(result);
    PlayerManager::ParsePlayerSurvivalData(result);
    PlayerManager::ParsePlayerBattlefieldData(result);
    DungeonManager::ParseRegionRewardData(result);
    ArenaManager::ParseTowerData(result);
    ArenaManager::ParseCaveData(result);
    ArenaManager::ParseHallData(result);
    ShopManager::ParseNewUserPackage(result);
    PlayerManager::ParseStageClearReward(result);
    RememberLogin(PlayerManager::playerData);
}

void NetChangeName::Request(const std::string& name, Del_Void onSuccess) {
    Send(Json{{"name", name}}, std::move(onSuccess));
}

void NetChangeName::Response(const RequestData& request, const Json& result) {
    // Emitted before the base handles the answer, so listeners hear of it first, for a success and
    // an error alike.
    answered.Emit();
    Endpoint::Response(request, result);
}

void NetGoodsConsume::Request(int gold, int ruby, Del_Void onSuccess) {
    Send(Json{{"gold", gold}, {"ruby", ruby}}, std::move(onSuccess));
}

// Nothing in the answer is read; the one effect is to blank the guest id that RememberLogin saved.
void NetWithdrawal::Apply(const Json& /*result*/) {
    Preferences::SetString("guestId", "");
}

}  // namespace vorak
