// The four claimable lobby events and the tower's timed bonus events.
#pragma once

#include <optional>
#include <vector>

#include "foundation/EInt32.h"
#include "platform/Json.h"
#include "platform/Signal.h"

namespace vorak {

struct RubyEventData {
    // Rubies spent or bought during the event.
    EInt32 value;
    // The first tier whose reward has not been taken.
    EInt32 step;
    EInt32 endTime;
};

struct LevelUpEventData {
    bool isBuy = false;
    // The first levels whose rewards have not been taken.
    EInt32 premiumRewardStep = 1;
    EInt32 normalRewardStep = 1;
};

struct AttendanceEventData {
    EInt32 day;
    bool hasReward = false;
};

// The value of the first is a bonus in percent, that of the second rubies for each floor.
enum class TimeEventType { TowerGold, TowerRuby };

struct TimeEventData {
    TimeEventType type = TimeEventType::TowerGold;
    EInt32 value;
    EInt32 startTime;
    EInt32 endTime;
};

// One tier of a progress track.
struct ProgressRewardData {
    ProgressRewardData() = default;
    // From a row of a ruby event table or of the hall's score track.
    template <class Row>
    explicit ProgressRewardData(const Row& row)
        : id(row.id), min(row.min), max(row.max), gachaId(row.gachaId), isBig(row.isBig) {}

    EInt32 id;
    EInt32 min;
    EInt32 max;
    EInt32 gachaId;
    bool isBig = false;
};

class EventManager {
public:
    enum class Type { RubyConsume, RubyCharge, Attendance, LevelUp, MAX };

    static void ParseEventData(const Json& answer);

    // How many rewards of an event can be taken now.
    static int GetEventRemainCount(Type type);
    // The first timed event of a type; with `checkTime`, the first that is running.
    static std::optional<TimeEventData> GetTimeEvent(TimeEventType type, bool checkTime);

    // What can be claimed may have changed while the lobby is shown.
    static inline Signal<> changed;

    // A ruby event has ended on the client's clock, and the server has not been asked since.
    static inline bool isNeedRefresh = false;
    static inline RubyEventData rubyConsumeData;
    static inline RubyEventData rubyChargeData;
    static inline LevelUpEventData levelUpData;
    static inline AttendanceEventData attendanceData;
    static inline std::vector<TimeEventData> li_TimeEvent;
    // Which timed events were running when the current tower battle started.
    static inline bool isEnterGoldEvent = false;
    static inline bool isEnterRubyEvent = false;
};

}  // namespace vorak
