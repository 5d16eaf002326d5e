// The requests that change a character or the squad.
#pragma once

#include <string>

#include "net/Endpoint.h"

namespace vorak {

struct NetCharacterLevelUp : Endpoint<NetCharacterLevelUp> {
    static constexpr auto api = "play/character/levelUp";
    static void Request(int characterId, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

struct NetAwakening : Endpoint<NetAwakening> {
    static constexpr auto api = "play/character/awaken";
    static void Request(int characterId, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

// Switches between a character's two portraits.
struct NetCharacterProfile : Endpoint<NetCharacterProfile> {
    static constexpr auto api = "play/character/profileState";
    static void Request(int characterId, int currentState, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

// Puts a character into a slot of the current squad; slot 0 is the leader's.
struct NetCharacterSlotChange : Endpoint<NetCharacterSlotChange> {
    static constexpr auto api = "play/character/slotChange";
    static void Request(int characterId, int slotIdx, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

// The least that an endpoint with parameters needs: a pattern for new ones. The game never sends it.
struct NetworkPacketForm : Endpoint<NetworkPacketForm> {
    static constexpr auto api = "play/character/slotChange";
    static void Request(int /*type*/, const std::string& /*id*/, Del_Void onSuccess = {}) {
        Send(Json::object(), std::move(onSuccess));
    }
};

}  // namespace vorak
