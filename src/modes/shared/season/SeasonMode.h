// What tells the two seasonal modes apart, for the screens that the tower and the hall share.
#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "foundation/Delegates.h"
#include "foundation/GameTypes.h"
#include "player/ArenaManager.h"

namespace vorak {

struct SeasonMode {
    enum class Type { Tower, Hall };

    static const SeasonMode& Of(Type type);

    // The key of one of the mode's texts or constants: "END" gives "TOWER_END".
    std::string Key(const std::string& name) const { return prefix + name; }
    int OpenLevel() const;
    bool IsLocked() const;
    bool HasEnded() const;

    // Once the entry is paid.
    void LoadBattle() const;
    // Calls `sendScore` if the run ended within its season. Otherwise says that it did not, and calls `leave`.
    void EndRun(const Del_Void& sendScore, Del_Void leave) const;

    const char* prefix;
    GameMode gameMode;
    SceneType scene;
    PostType rewardMail;
    // The preference that marks a reward mail's result as seen, from the serials of the player and the mail.
    const char* resultSeenKey;

    // These lie in ArenaManager.
    const ArenaSeasonData& season;
    const RegionCsv::Data& region;
    const EInt32& myRank;
    int& enterEndTime;
};

// Selects the mode and its region, and changes to its scene.
void LoadArenaBattle(GameMode mode, const RegionCsv::Data& region, SceneType scene);

// How a run's score compares with the season's best before it, where 0 is no run yet.
Color GetRecordColor(int score, int best);

}  // namespace vorak
