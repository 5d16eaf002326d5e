// The season pass: a ladder of steps with a normal and a premium reward each, and a repeatable bonus chest after it.
#pragma once

#include <optional>

#include "foundation/EInt32.h"
#include "platform/Json.h"
#include "player/PlayerData.h"
#include "tables/progress/SeasonPassCsv.h"

namespace vorak {

// `isBefore` asks for the state before the last answer, from which the screens animate the gain.
struct SeasonData {
    void Read(const Json& season);
    // Derives the last step and its bonus chest from the grid.
    void SeasonProgressRefresh();

    bool isMaxStep(bool isBefore) const { return maxStep <= (isBefore ? step_before : step); }
    // The filled part of the bar, and its full length.
    int GetCurrentPoint(bool isBefore) const;
    int GetCurrentNextPoint(bool isBefore) const;
    // The bonus chests earned at the last step.
    int GetLastRewardCount(bool isBefore) const;
    // The points gained with the last answer.
    int CalcGetPoint() const;

    bool isBuySeasonPath = false;
    EInt32 point_before = kNotYetRead;
    EInt32 step_before = kNotYetRead;
    EInt32 seasonId;
    EInt32 tableId;
    // Inside the current step; at the last step, all that were gathered there.
    EInt32 point;
    EInt32 step;
    // The first steps whose rewards have not been taken.
    EInt32 premiumRewardStep;
    EInt32 normalRewardStep;
    SeasonPassCsv::Data tableData;
    EInt32 maxStep;
    EInt32 lastRewardPoint;
    EInt32 lastRewardId;

private:
    int PointsBelow(int stepIndex) const;
};

class SeasonManager {
public:
    static void ResetAllData();
    static void ParseSeasonData(const Json& answer);
    // How many rewards of the current season can be taken now.
    static int GetSeasonRewardCount();

    static inline SeasonData seasonData;
    // The previous season, while the server still offers its rewards.
    static inline std::optional<SeasonData> seasonData_Before;
    // The season has ended on the client's clock, and the server has not been asked since.
    static inline bool isNeedRefresh = false;
};

}  // namespace vorak
