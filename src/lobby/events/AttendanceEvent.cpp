/*
 * Shows one cell per attendance day and lets the player claim today's gift. Init() must come
 * before the first Refresh(), as it collects the cells and gives each its day. Refresh() then
 * compares each cell's day with EventManager::attendanceData, and a claim sends a request whose
 * callback plays the stamp.
 */
#include "lobby/events/AttendanceEvent.h"

#include "engine/figure/SkeletonView.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/EventManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {

VORAK_COMPONENT(AttendanceContent);
VORAK_COMPONENT(AttendanceEvent);

void AttendanceContent::Awake() {
    tx_Day = Bind<Text>("tx_Day");
    sp_Day = Bind<Image>("sp_Day");
    sp_RewardIcon = Bind<Image>("sp_RewardIcon");
    tx_RewardCount = Bind<Text>("tx_RewardCount");
    tx_RewardName = Bind<Text>("tx_RewardName");
    sp_Button = Bind<Image>("Get");
    tx_Button = Bind<Text>("Get/Label");
    spine_Stamp = Bind<SkeletonView>("spine_Stamp");
    OnClick("Get", &AttendanceContent::OnClick_Get);
    OnClick("Info", &AttendanceContent::OnClick_Infomation);
}

void AttendanceContent::SetData(const EventAttendanceCsv::Data& day) {
    data = day;
    tx_Day->SetText(Format("DAY\n{0}", data.day));
    RewardDisplay::SetRewardIcon(data.gachaId, sp_RewardIcon, tx_RewardCount, tx_RewardName);
}

void AttendanceContent::Refresh() {
    const AttendanceEventData& attendance = EventManager::attendanceData;
    const int today = attendance.day;
    // Also read by OnClick_Get(), so a tap acts on the state last drawn.
    isGetPossible = data.day == today && attendance.hasReward;
    // On day 3 with the gift waiting, cells 1 and 2 are done, 3 can be claimed and 4 is still to
    // come. Once hasReward is false, cell 3 is done as well.
    const bool isDone = data.day <= today && !isGetPossible;
    spine_Stamp->Play(isDone ? "on" : "off", false);
    sp_Button->SetSprite(isGetPossible ? "btn_red" : isDone ? "btn_dark" : "btn_gray");
    tx_Button->SetText(LanguageCsv::GetString(isDone ? "COMPLETE" : "GET"));
    sp_Day->SetColor(SubUtil::GetHexColor(isDone ? "797979" : "FFFFFF"));
    GetNode()->As<Image>()->SetSprite(isGetPossible ? "row_highlight" : "row");
}

void AttendanceContent::ShowStampAnim() {
    spine_Stamp->Play("imprint", false);
}

void AttendanceContent::OnClick_Get() {
    PlayTouchSound();
    // The button reacts in every state, with its sound, so cells that are done or still to come
    // have to be stopped here.
    if (!isGetPossible) return;
    Node* label = tx_Button->GetNode();
    // The label and its position are handed to the request, and the stamp waits for the callback
    // instead of being played on the tap.
    NetEventAttendance::Request(label, label->WorldPosition(), WhileAlive([this] { ShowStampAnim(); }));
}

void AttendanceContent::OnClick_Infomation() {
    PlayTouchSound();
    PopupProductInfo::Instance().Show_NoButton(data.gachaId);
}

void AttendanceEvent::Init() {
    li_Content = BindChildren<AttendanceContent>("Days");
    int day = 1;
    // Days follow the order of the child nodes: the first cell gets day 1. Moving a node changes
    // its gift.
    for (AttendanceContent* cell : li_Content) cell->SetData(EventAttendanceCsv::GetData(day++));
}

void AttendanceEvent::Refresh() {
    for (AttendanceContent* cell : li_Content) cell->Refresh();
}

}  // namespace vorak
