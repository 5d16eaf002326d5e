// The requests of the tower, the hall and the cave.
#pragma once

#include "net/Endpoint.h"

namespace vorak {

struct NetTowerInfo : Endpoint<NetTowerInfo> {
    static constexpr auto api = "play/tower/info";
    static void Apply(const Json& result);
};

struct NetTowerStart : Endpoint<NetTowerStart> {
    static constexpr auto api = "play/tower/start";
    static void Apply(const Json& result);
};

struct NetTowerEnd : Endpoint<NetTowerEnd> {
    static constexpr auto api = "play/tower/end";
    static void Request(int floor, int score, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

struct NetHallInfo : Endpoint<NetHallInfo> {
    static constexpr auto api = "play/hall/info";
    static void Apply(const Json& result);
};

struct NetHallStart : AccountEndpoint<NetHallStart> {
    static constexpr auto api = "play/hall/start";
};

struct NetHallEnd : Endpoint<NetHallEnd> {
    static constexpr auto api = "play/hall/end";
    static void Request(int score, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

// The next step of the hall's score track.
struct NetHallMissionRewardGet : ClaimEndpoint<NetHallMissionRewardGet> {
    static constexpr auto api = "play/hall/reward";
    static void Apply(const Json& result);
};

struct NetCaveInfo : Endpoint<NetCaveInfo> {
    static constexpr auto api = "play/cave/info";
    static void Apply(const Json& result);
};

struct NetCaveEnter : Endpoint<NetCaveEnter> {
    static constexpr auto api = "play/cave/start";
    static void Request(bool isAds, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

// When the cave's time ran out during the battle, the reward goes to the mailbox and the callback waits until the
// player has read so.
struct NetCaveClear : Endpoint<NetCaveClear> {
    static constexpr auto api = "play/cave/end";
    static void Request(bool isClear, Del_Void onSuccess = {});
    // The result has closed by then, so the callback that leaves the battle also follows the error box.
    static void Refused(int errorCode);
    static void Apply(const Json& result);
    static void Finish(const Json& result);
};

struct NetCaveGetReward : BoxEndpoint<NetCaveGetReward> {
    static constexpr auto api = "play/cave/reward";
    static void Apply(const Json& result);
};

}  // namespace vorak
