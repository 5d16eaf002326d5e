/*
 * Reads the season part of a server answer into a SeasonData and derives from it the bar, the
 * bonus chests, the points gained and the number of rewards to take. Read comes first: the getters
 * lean on maxStep and lastRewardPoint, which SeasonProgressRefresh takes from the table loaded
 * just before it. The same arithmetic serves the earlier and the current state, chosen by
 * isBefore.
 */
#include "player/SeasonManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Log.h"
#include "player/JsonRead.h"

namespace vorak {

void SeasonData::Read(const Json& season) {
    AdvanceAnimated(point, point_before, ReadInt(season, "point"));
    AdvanceAnimated(step, step_before, ReadInt(season, "step"));
    isBuySeasonPath = ReadInt(season, "isBuySeasonPath") != 0;
    seasonId = ReadInt(season, "seasonId");
    tableId = ReadInt(season, "tableId");
    premiumRewardStep = ReadInt(season, "premiumRewardStep");
    normalRewardStep = ReadInt(season, "normalRewardStep");
    tableData = SeasonPassCsv::GetData(tableId);
    SeasonProgressRefresh();
}

void SeasonData::SeasonProgressRefresh() {
    // Steps count from 0, so a grid of 31 rows has maxStep 30, and that last row describes the
    // bonus chest.
    maxStep = tableData.rewardInfo.Rows() - 1;
    lastRewardId = tableData.rewardInfo.At(maxStep, SeasonPassCsv::kNormalBox);
    lastRewardPoint = tableData.rewardInfo.At(maxStep, SeasonPassCsv::kPoints);
}

int SeasonData::GetCurrentPoint(bool isBefore) const {
    const int points = isBefore ? point_before : point;
    if (!isMaxStep(isBefore) || lastRewardPoint == 0) return points;
    // Points pile up at the last step: with chests at 100 points, 250 points fill the bar to 50. A
    // price of -1 shows an empty bar, and 0 has already left above, before it could divide.
    return lastRewardPoint == -1 ? 0 : points % lastRewardPoint;
}

int SeasonData::GetCurrentNextPoint(bool isBefore) const {
    // After a change of season the earlier step may lie beyond a shorter ladder.
    return tableData.rewardInfo.At(std::min<int>(isBefore ? step_before : step, maxStep), SeasonPassCsv::kPoints);
}

int SeasonData::GetLastRewardCount(bool isBefore) const {
    if (!isMaxStep(isBefore) || lastRewardPoint <= 0) return 0;
    return (isBefore ? point_before : point) / lastRewardPoint;
}

int SeasonData::CalcGetPoint() const {
    int gain = point - point_before;
    // Points restart with each step, so the cost of the steps crossed is added back. From step 2
    // with 80 points to step 4 with 10, where steps 2 and 3 cost 100 and 120, the gain is 10 - 80
    // + 220 = 150.
    if (step_before < step) gain += PointsBelow(step) - PointsBelow(step_before);
    Log::Info(fmt::format("Season points gained: {}", gain));
    return gain;
}

int SeasonData::PointsBelow(int stepIndex) const {
    int points = 0;
    for (int row = 0; row < stepIndex; ++row) points += tableData.rewardInfo.At(row, SeasonPassCsv::kPoints);
    return points;
}

void SeasonManager::ResetAllData() {
    seasonData = {};
    seasonData_Before.reset();
}

void SeasonManager::ParseSeasonData(const Json& answer) {
    if (const Json* season = FindMember(answer, "season")) {
        seasonData.Read(*season);
        // With season 8 read, a held season 7 stays and a 6 is dropped. This runs before
        // prevSeason is read, so a previous season in the same answer is kept.
        if (seasonData_Before && seasonData_Before->seasonId != seasonData.seasonId - 1) seasonData_Before.reset();
        // Lets TimeManager announce the next season end.
        isNeedRefresh = false;
    }
    if (const Json* previous = FindMember(answer, "prevSeason")) seasonData_Before.emplace().Read(*previous);
}

int SeasonManager::GetSeasonRewardCount() {
    const SeasonData& season = seasonData;
    const auto isOpen = [&](int row, int column, int firstUntaken) {
        return row >= firstUntaken && season.tableData.rewardInfo.At(row, column) != 0;
    };

    int count = season.GetLastRewardCount(false);
    // The last row is left out because its chests are already in the starting count. With step 3,
    // normalRewardStep 2 and no pass, rows 2 and 3 count if they hold a box.
    for (int row = 0; row <= season.step && row < season.maxStep; ++row) {
        if (season.isBuySeasonPath && isOpen(row, SeasonPassCsv::kPremiumBox, season.premiumRewardStep)) ++count;
        if (isOpen(row, SeasonPassCsv::kNormalBox, season.normalRewardStep)) ++count;
    }
    return count;
}

}  // namespace vorak
