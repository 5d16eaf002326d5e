/*
 * Closes a run in two phases, first presenting it and then reporting it. Show logs the run, works
 * out the points, updates the missions and starts StartShow, which reveals the parts one after
 * another and offers the confirm button last. Hide then sends the outcome, points, boxes and time
 * to the server and returns to the lobby. The outcome and the scene are stored first in Show,
 * because nearly every later step reads them.
 */
#include "modes/explore/PopupStageResult.h"

#include <algorithm>

#include "battle/flow/loot/StageRewardManager.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/explore/PlaySceneManager.h"
#include "modes/shared/ResultReveal.h"
#include "net/endpoints/StageEndpoints.h"
#include "platform/Log.h"
#include "player/DungeonManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/TutorialSteps.h"

namespace vorak {
namespace {

constexpr float kOpeningPauseSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

VORAK_COMPONENT(PopupStageResult);

void PopupStageResult::Awake() {
    reveal_ = GetNode()->As<ResultReveal>();
    tx_Result = Bind<Text>("ResultPoint/tx_Title");
    tx_ClearTimer = Bind<Text>("tx_ClearTimer");
    tx_ResultPoint = Bind<Text>("ResultPoint/tx_Score");
    tx_TotalPoint = Bind<Text>("TotalPoint/tx_Score");
    sc_Mission = Bind<ScrollView>("sc_Mission");
    li_MissionContent = {Bind("sc_Mission/Content"), "Content/MissionContent"};
    missionProgressNull = Bind("missionProgressNull");
    tr_Reward = Bind("Outcome");
    tr_ResultPoint = Bind("ResultPoint");
    tr_TotalPoint = Bind("TotalPoint");
    tr_Mission = Bind("Missions");
}

void PopupStageResult::Show(PopupType outcome, PlaySceneManager* scene) {
    type = outcome;
    playScene = scene;
    LogRun();

    const int stageId = DungeonManager::selectRegion.id;
    const int difficulty = DungeonManager::selectDifficulty;
    resultPoint = IsWin() ? DungeonManager::GetStageClearPoint(stageId, difficulty)
                          : DungeonManager::GetStageLosePoint(stageId, difficulty);
    // The parts are concealed before the popup opens, so StartShow can bring them in one by one.
    reveal_->Conceal({tr_Reward, tr_ResultPoint, tr_TotalPoint, tr_Mission});
    reveal_->SetOutcome(IsWin(), IsWin() ? "WIN" : "LOSE");
    tx_Result->SetText(LanguageCsv::GetString(IsWin() ? "REGION_CLEAR" : "LOSE"));
    tx_ClearTimer->SetText(IsWin() ? SubUtil::GetTimeString_FromMilliSecond(playScene->clearTime) : "");

    // The gold of the run is counted before RefreshMission, so the list and the end request
    // include it. This happens on a loss as well as on a win.
    MissionManager::IncreaseMissionProgress(MissionType::RunGold, StageRewardManager::Instance().CheckGoldReward());
    RefreshMission();
    Popup::Show();
    StartRoutine(StartShow());
}

void PopupStageResult::LogRun() const {
    const PlayerUnit& squad = *playScene->playerUnit;
    const std::string turns = playScene->LoadTurnList();
    EventParameters parameters = playScene->RunParameters();
    if (IsWin()) {
        parameters.emplace_back("RemainHP", playScene->GetRemainHp());
    } else {
        parameters.emplace_back("MonsterId", playScene->GetMonsterUnit()->GetMonsterNames());
    }
    parameters.emplace_back("RemainMana", squad.mana);
    parameters.emplace_back("Turn", turns);
    if (!IsWin()) {
        // The wave counts from 0 in the scene and is reported from 1, so a loss in the opening
        // wave gives WaveStep 1.
        parameters.emplace_back("WaveStep", playScene->wave + 1);
        Log::Info(fmt::format("Lost in wave {}; turns: {}", playScene->wave + 1, turns));
    }
    LogAnalyticsEvent(Format(IsWin() ? "ExploreWin{0}" : "ExploreLose{0}", DungeonManager::selectRegion.id),
                      parameters);
}

void PopupStageResult::RefreshMission() {
    std::vector<MissionData>& progress = MissionManager::li_MissionProgressForSendServer;
    // Reached goals come first, here and in the end request.
    std::ranges::stable_sort(progress, std::greater{}, [](const MissionData& mission) {
        // With whole-number counts the division drops the remainder: 7 of 10 gives 0, 10 of 10
        // gives 1 and 25 of 10 gives 2. Unfinished goals therefore tie at 0 and keep their order
        // through the stable sort. The lower bound of 1 avoids a division by zero.
        return mission.count / std::max<int>(mission.clearCount, 1);
    });
    missionProgressNull->SetActive(progress.empty());
    li_MissionContent.Show(progress,
                           [](MissionContent& row, const MissionData& mission) { row.SetData(mission, true); });
}

Routine PopupStageResult::StartShow() {
    // The total equals the result points, and Hide sends this value. With 120 points the result
    // reads 120 at once, while the total starts at 0 and counts up to 120.
    totalPoint = resultPoint;
    tx_ResultPoint->SetText(std::to_string(resultPoint));
    tx_TotalPoint->SetText("0");
    co_await WaitSeconds(kOpeningPauseSeconds);

    co_await ResultReveal::Reveal(tr_Reward);
    co_await ResultReveal::Reveal(tr_ResultPoint);
    co_await ResultReveal::Reveal(tr_TotalPoint);
    co_await ResultReveal::CountUp(totalPoint, kCountSeconds,
                                   [this](int shown) { tx_TotalPoint->SetText(std::to_string(shown)); });
    // The pop-in is not awaited: the bars fill when it completes, while the routine goes on to its
    // own pause.
    ResultReveal::PopIn(tr_Mission).OnComplete([this] {
        for (MissionContent* row : li_MissionContent) row->FillAnimation();
    });
    co_await WaitSeconds(ResultReveal::kPauseSeconds);
    sc_Mission->SetVerticalPosition(1);
    reveal_->OfferConfirm();
}

void PopupStageResult::Hide() {
    // The end request would be dropped, and with the popup gone nothing could send it again.
    if (NetworkManager::Instance().IsBusy()) return;
    Popup::Hide();
    TutorialSteps::Next(TutorialStep::UserPlay);

    const int stageId = DungeonManager::selectRegion.id;
    StageRewardManager& boxes = StageRewardManager::Instance();
    const Del_Void leave = WhileAlive([this] { playScene->ReturnLobby(); });
    // The outcome and the stage are copied into the callback, so it does not read the popup when
    // the answer comes. After a win on stage 12, the region type of stage 13 is saved as the last
    // played.
    const auto onSuccess = [leave, stageId, won = IsWin()] {
        if (won) DungeonManager::SaveLastPlayRegionType(RegionCsv::GetStageData(stageId + 1).regionType);
        leave();
    };
    // Passing leave as the last callback too means that returning to the lobby does not hang on
    // the success callback alone.
    NetDungeonClear::Request({stageId, IsWin(), totalPoint, boxes.GetRewardBoxIdList(), playScene->clearTime},
                             onSuccess, leave);
    // Cleared only after the request has been given the box list, which would otherwise be empty.
    boxes.ClearData();
}

}  // namespace vorak
