/*
 * Describes the tower and the hall by one set of fields, so that shared screens need not branch on
 * the mode. LoadBattle notes when the season ends before it loads the scene, and EndRun later
 * compares the server's clock with that note.
 */
#include "modes/shared/season/SeasonMode.h"

#include "foundation/SubUtil.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupCheck.h"

namespace vorak {

const SeasonMode& SeasonMode::Of(Type type) {
    // Built once, on the first call, and then shared by all callers.
    static const SeasonMode tower{
        .prefix = "TOWER_",
        .gameMode = GameMode::Tower,
        .scene = SceneType::Play_Tower,
        .rewardMail = PostType::TowerReward,
        .resultSeenKey = "CheckTowerReward_{0}_{1}",
        .season = ArenaManager::tower.seasonData,
        .region = ArenaManager::tower.regionData,
        .myRank = ArenaManager::tower.myRank.rank,
        .enterEndTime = ArenaManager::towerEnterEndTime,
    };
    static const SeasonMode hall{
        .prefix = "HALL_",
        .gameMode = GameMode::Hall,
        .scene = SceneType::Play_Hall,
        .rewardMail = PostType::HallReward,
        .resultSeenKey = "CheckHallReward_{0}_{1}",
        .season = ArenaManager::hall.seasonData,
        .region = ArenaManager::hall.regionData,
        .myRank = ArenaManager::hall.myRank.rank,
        .enterEndTime = ArenaManager::hallEnterEndTime,
    };
    return type == Type::Tower ? tower : hall;
}

int SeasonMode::OpenLevel() const {
    return GlobalCsv::GetInt(Key("OPEN_LEVEL"));
}

// Reaching the level is enough: with an opening level of 10, level 9 is locked and level 10 is
// not.
bool SeasonMode::IsLocked() const {
    return OpenLevel() > PlayerManager::playerData.level;
}

bool SeasonMode::HasEnded() const {
    return season.endTime <= SubUtil::GetServerTime();
}

void SeasonMode::LoadBattle() const {
    // Keeps the end of the season being entered, so that EndRun judges the run by that season.
    enterEndTime = season.endTime;
    LoadArenaBattle(gameMode, region, scene);
}

void SeasonMode::EndRun(const Del_Void& sendScore, Del_Void leave) const {
    // A run that finishes exactly at the end time is already too late: its score is not sent, and
    // `leave` goes to the notice instead.
    if (SubUtil::GetServerTime() < enterEndTime) return sendScore();
    PopupCheck::Instance().Show(LanguageCsv::GetString(Key("ERROR_TIMEOVER_CLEAR")), true, std::move(leave));
}

void LoadArenaBattle(GameMode mode, const RegionCsv::Data& region, SceneType scene) {
    // The battle scene reads these selections, so they must be set before loading begins.
    DungeonManager::mode = mode;
    DungeonManager::selectRegion = region;
    DungeonManager::selectDifficulty = Difficulty::Normal;
    SceneLoadManager::Instance().LoadScene(scene);
}

Color GetRecordColor(int score, int best) {
    // With no record yet, or a tie, the score is white. Against a best of 50, 60 is orange and 40
    // is gray.
    if (best == 0 || score == best) return Color::Rgb(0xFFFFFF);
    return Color::Rgb(score > best ? 0xFFAE00 : 0xA8A8A8);
}

}  // namespace vorak
