/*
 * Turns a moment into numbered periods counted from the schedule's epoch. Periods, seasons and
 * weekly events all rest on Every, and a period's number then picks a region, monster set or table
 * row in turn. Nothing is stored between calls, so the same schedule and moment give the same
 * answer.
 */
#include "server/rules/Calendar.h"

#include "foundation/Arithmetic.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

template <class List>
const auto& InTurn(const List& list, int number) {
    // An empty list is given size 1, so there is no division by zero and at() throws instead. The
    // second remainder keeps numbers below 1 in range: with three entries, number 4 gives index 0
    // and number 0 gives index 2.
    const auto size = std::max<std::ptrdiff_t>(std::ssize(list), 1);
    return list.at(((number - 1) % size + size) % size);
}

}  // namespace

Period Calendar::Every(int length, int delay) const {
    // A delay holds the old number past its end. With epoch 0, length 100 and delay 10, moment 105
    // still gives number 1 and end 100; moment 110 gives number 2.
    const int number = FloorToInt(static_cast<double>(now_ - delay - schedule_.epoch) / length) + 1;
    return {number, schedule_.epoch + number * length};
}

Season Calendar::SeasonOf(int length, int closedFor, const std::vector<int>& regions) const {
    const Period period = Every(length, closedFor);
    return {period.number, period.end, period.end + closedFor, InTurn(regions, period.number)};
}

Period Calendar::Cave() const {
    return Every(GlobalCsv::GetInt("CAVE_INTERVAL"));
}

Period Calendar::MonsterRotation() const {
    return Every(GlobalCsv::GetInt("PVP_MONSTER_REFRESH_TIME"));
}

Season Calendar::Tower() const {
    return SeasonOf(GlobalCsv::GetInt("TOWER_INTERVAL"), GlobalCsv::GetInt("TOWER_FIX_TIME"), schedule_.towerRegions);
}

Season Calendar::Hall() const {
    return SeasonOf(GlobalCsv::GetInt("HALL_INTERVAL"), GlobalCsv::GetInt("HALL_FIX_TIME"), schedule_.hallRegions);
}

int Calendar::PvPMonsterSet() const {
    return InTurn(schedule_.pvpMonsterSets, MonsterRotation().number);
}

std::vector<TowerEvent> Calendar::TowerEvents() const {
    const int weekStart = Week().end - 7 * kSecondsPerDay;
    std::vector<TowerEvent> events;
    for (const WeeklyEvent& event : schedule_.towerEvents) {
        const int start = weekStart + event.firstDay * kSecondsPerDay;
        events.push_back(
            {static_cast<TowerEventType>(event.type), event.value, start, start + event.days * kSecondsPerDay});
    }
    return events;
}

int Calendar::TowerBonus(TowerEventType type) const {
    for (const TowerEvent& event : TowerEvents()) {
        // The start belongs to the event and the end does not. If two events of a type overlap,
        // the earlier one in the schedule counts.
        if (event.type == type && event.start <= now_ && now_ < event.end) return event.value;
    }
    return 0;
}

int Calendar::PassTableId(int passNumber) {
    return InTurn(SeasonPassCsv::data.values_container(), passNumber).first;
}

int Calendar::CaveTableId(int caveNumber) {
    return InTurn(CaveCsv::data.values_container(), caveNumber).first;
}

}  // namespace vorak::server
