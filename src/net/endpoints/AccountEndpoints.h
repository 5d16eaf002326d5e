// The requests of the boot sequence and of the account itself.
#pragma once

#include <string>

#include "net/Endpoint.h"

namespace vorak {

struct NetVersionCheck : BootEndpoint<NetVersionCheck> {
    static constexpr auto api = "version";
    static void Request(Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

struct NetMarketList : BootEndpoint<NetMarketList> {
    static constexpr auto api = "productList";
    static void Request(Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

// The boot goes on without banners after an error.
struct NetNoticeBanner : BootEndpoint<NetNoticeBanner> {
    static constexpr auto api = "common/banner";
    static void Request(Del_Void onSuccess = {});
    static void Apply(const Json& result);
    static void Refused(int errorCode);
};

// A refused login ends once its message is closed, without an account.
struct NetLogin : BootEndpoint<NetLogin> {
    static constexpr auto api = "auth/login";
    static void Request(int channelType, const std::string& channelId, Del_Void onSuccess = {});
    static void Apply(const Json& result);
    static void Refused(int errorCode);

    // The last login was refused.
    static inline bool isRefused = false;
};

struct NetChangeName : AccountEndpoint<NetChangeName> {
    static constexpr auto api = "play/user/changeName";
    static void Request(const std::string& name, Del_Void onSuccess = {});
    static void Response(const RequestData& request, const Json& result);

    // The server has answered, whether it took the name or not.
    static inline Signal<> answered;
};

// Pays for something inside a battle.
struct NetGoodsConsume : AccountEndpoint<NetGoodsConsume> {
    static constexpr auto api = "play/user/consumeToken";
    static void Request(int gold, int ruby, Del_Void onSuccess = {});
};

// The game cannot go on from a tutorial that has not ended, so its error box quits.
struct NetTutorialEnd : AccountEndpoint<NetTutorialEnd> {
    static constexpr auto api = "play/user/tutorial_clear";
    static void Refused(int errorCode) { NetworkManager::ShowErrorPopup(errorCode, true); }
};

// Asks for nothing but the shared state that comes with every answer.
struct NetSync : Endpoint<NetSync> {
    static constexpr auto api = "play/user/sync";
};

// Deletes the account.
struct NetWithdrawal : Endpoint<NetWithdrawal> {
    static constexpr auto api = "play/user/drop";
    static void Apply(const Json& result);
};

}  // namespace vorak
