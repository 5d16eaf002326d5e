// The page of the event popup with a gift for each day on which the player comes, and its rows.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tables/events/EventAttendanceCsv.h"

namespace vorak {

class Image;
class SkeletonView;
class Text;

// "Event/AttendanceDay".
class AttendanceContent : public Component {
public:
    void SetData(const EventAttendanceCsv::Data& day);
    void Refresh();

protected:
    void Awake() override;

private:
    void ShowStampAnim();
    void OnClick_Get();
    void OnClick_Infomation();

    EventAttendanceCsv::Data data;
    bool isGetPossible = false;
    Text* tx_Day = nullptr;
    Image* sp_Day = nullptr;
    Image* sp_RewardIcon = nullptr;
    Text* tx_RewardCount = nullptr;
    Text* tx_RewardName = nullptr;
    Image* sp_Button = nullptr;
    Text* tx_Button = nullptr;
    SkeletonView* spine_Stamp = nullptr;
};

class AttendanceEvent : public Component {
public:
    void Init();
    void Refresh();

private:
    std::vector<AttendanceContent*> li_Content;
};

}  // namespace vorak
