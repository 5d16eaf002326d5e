// Which day, week, season and rotation a moment falls in. All of it follows from the schedule's epoch,
// so nothing has to run at midnight.
#pragma once

#include <vector>

#include "server/Catalogue.h"

namespace vorak::server {

inline constexpr int kSecondsPerDay = 86400;

struct Period {
    int number = 0;  // from 1
    int end = 0;
};

// It is closed from `end` until the following season opens at `next`.
struct Season {
    int number = 0;
    int end = 0;
    int next = 0;
    int regionId = 0;
};

enum class TowerEventType { Gold = 0, Ruby = 1 };

struct TowerEvent {
    TowerEventType type{};
    int value = 0;
    int start = 0;
    int end = 0;
};

class Calendar {
public:
    Calendar(const Schedule& schedule, int now) : schedule_(schedule), now_(now) {}

    Period Day() const { return Every(kSecondsPerDay); }
    Period Week() const { return Every(7 * kSecondsPerDay); }
    Period Pass() const { return Every(schedule_.passDays * kSecondsPerDay); }
    Period RubyEvents() const { return Every(schedule_.rubyEventDays * kSecondsPerDay); }
    Period Cave() const;
    Period MonsterRotation() const;
    Season Tower() const;
    Season Hall() const;

    int PvPMonsterSet() const;
    // This week's, running or not.
    std::vector<TowerEvent> TowerEvents() const;
    // 0 unless such an event is running.
    int TowerBonus(TowerEventType type) const;

    // The table rows that serve a period.
    static int PassTableId(int passNumber);
    static int CaveTableId(int caveNumber);

private:
    Period Every(int length, int delay = 0) const;
    Season SeasonOf(int length, int closedFor, const std::vector<int>& regions) const;

    const Schedule& schedule_;
    int now_;
};

}  // namespace vorak::server
