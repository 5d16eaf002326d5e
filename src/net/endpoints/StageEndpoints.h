// The requests of stage exploration, and the mission progress that every end of a battle reports.
#pragma once

#include <vector>

#include "net/Endpoint.h"

namespace vorak {

struct MissionNetData {
    int id = 0;
    // The mission's total, not the gain.
    int count = 0;
};
void to_json(Json& json, const MissionNetData& mission);

struct NetDungeonEnter : AccountEndpoint<NetDungeonEnter> {
    static constexpr auto api = "play/game/start";
    static void Request(int regionCsvId, int difficulty, Del_Void onSuccess = {});
};

struct StageRunReport {
    int regionCsvId = 0;
    bool isClear = false;
    int point = 0;
    std::vector<int> rewardBoxIds;
    int durationMilliseconds = 0;
};

struct NetDungeonClear : Endpoint<NetDungeonClear> {
    static constexpr auto api = "play/game/end";
    // True when the report is on its way, and the run's boxes may be forgotten. After a refusal, `onRefused` runs
    // when its message has been closed.
    static bool Request(const StageRunReport& run, Del_Void onSuccess = {}, Del_Void onRefused = {});
    static void Refused(int errorCode);
    static void Apply(const Json& result);

    // Takes the unsent mission progress for the request that is being built. While the client is busy that request
    // will be dropped, so the progress then stays for the next.
    static std::vector<MissionNetData> GetMissionSendList();

private:
    static inline Del_Void OnRefused;
};

struct NetStageRanking : Endpoint<NetStageRanking> {
    static constexpr auto api = "play/game/rank";
    static void Request(int difficulty, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

struct NetStageRanking_Top5 : Endpoint<NetStageRanking_Top5> {
    static constexpr auto api = "play/game/stageRank";
    static void Request(int difficulty, int stage, Del_Void onSuccess = {});
    static void Apply(const Json& result);
};

}  // namespace vorak
