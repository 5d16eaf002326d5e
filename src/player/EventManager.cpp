/*
 * Stores the state of the events from the server's answers and counts on demand what can be
 * claimed. ParseEventData replaces only the events that an answer names, so the rest keep their
 * last state. GetEventRemainCount combines that state with the event tables and the player's level
 * at the time of the call, and GetTimeEvent compares the timed events with the server time.
 */
#include "player/EventManager.h"

#include <algorithm>

#include "foundation/SubUtil.h"
#include "player/CurrentScene.h"
#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "tables/events/EventRubyChargeCsv.h"
#include "tables/events/EventRubyConsumeCsv.h"

namespace vorak {
namespace {

RubyEventData ReadRubyEvent(const Json& event) {
    return {.value = ReadInt(event, "value"), .step = ReadInt(event, "step"), .endTime = ReadInt(event, "endTs")};
}

LevelUpEventData ReadLevelUpEvent(const Json& event) {
    return {
        .isBuy = ReadBool(event, "isBuyPremiumPass"),
        .premiumRewardStep = ReadInt(event, "premiumRewardStep"),
        .normalRewardStep = ReadInt(event, "normalRewardStep"),
    };
}

TimeEventData ReadTimeEvent(const Json& event) {
    return {
        .type = static_cast<TimeEventType>(ReadInt(event, "type")),
        .value = ReadInt(event, "value"),
        .startTime = ReadInt(event, "startTime"),
        .endTime = ReadInt(event, "endTime"),
    };
}

// A tier counts when its minimum is reached and its id is not below the first untaken one. With
// value 500, step 2 and minimums of 100, 300, 500 and 1000 for tiers 1 to 4, tiers 2 and 3 count.
template <class Table>
int CountOpenTiers(const RubyEventData& event) {
    int count = 0;
    for (const auto& [id, tier] : Table::data) {
        if (tier.min <= event.value && id >= event.step) ++count;
    }
    return count;
}

// Counts both ends: at level 10 with 8 as the first untaken level, 8, 9 and 10 give 3. The lower
// bound of 0 matters when the first untaken level is more than one above the player's.
int CountOpenLevels(int firstUntaken) {
    return std::max<int>(0, PlayerManager::playerData.level + 1 - firstUntaken);
}

}  // namespace

void EventManager::ParseEventData(const Json& answer) {
    if (const Json* events = FindMember(answer, "events")) {
        if (const Json* event = FindMember(*events, "rubyConsume")) rubyConsumeData = ReadRubyEvent(*event);
        if (const Json* event = FindMember(*events, "rubyCharge")) rubyChargeData = ReadRubyEvent(*event);
        if (const Json* event = FindMember(*events, "levelUp")) levelUpData = ReadLevelUpEvent(*event);
        if (const Json* event = FindMember(*events, "attendance")) {
            attendanceData = {.day = ReadInt(*event, "day"), .hasReward = ReadBool(*event, "HasReward")};
        }
        if (events->contains("timeEvent")) li_TimeEvent = ReadList(*events, "timeEvent", ReadTimeEvent);
        // Any "events" member clears the flag, even one that names no event; an answer without it
        // leaves the flag alone.
        isNeedRefresh = false;
    }
    // Emitted in the lobby even when the answer held no events.
    if (CurrentScene::IsLobby()) changed.Emit();
}

int EventManager::GetEventRemainCount(Type type) {
    switch (type) {
        case Type::RubyConsume: return CountOpenTiers<EventRubyConsumeCsv>(rubyConsumeData);
        case Type::RubyCharge: return CountOpenTiers<EventRubyChargeCsv>(rubyChargeData);
        case Type::Attendance: return attendanceData.hasReward ? 1 : 0;
        case Type::LevelUp:
            // The premium track adds to the normal one only once the pass is bought: at level 10
            // with both steps at 8, that is 6 instead of 3.
            return CountOpenLevels(levelUpData.normalRewardStep) +
                   (levelUpData.isBuy ? CountOpenLevels(levelUpData.premiumRewardStep) : 0);
        default: return 0;
    }
}

std::optional<TimeEventData> EventManager::GetTimeEvent(TimeEventType type, bool checkTime) {
    const int now = SubUtil::GetServerTime();
    for (const TimeEventData& event : li_TimeEvent) {
        // The start belongs to the event and the end does not.
        const bool isRunning = event.startTime <= now && now < event.endTime;
        if (event.type == type && (isRunning || !checkTime)) return event;
    }
    return std::nullopt;
}

}  // namespace vorak
