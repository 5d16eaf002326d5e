/*
 * Shows how a cave try ended and reports it when closed. Show conceals the parts, logs the end and
 * fills in the texts, then starts StartShow, which reveals them one by one. The outcome kept in
 * type is what Hide later sends, so Show has to come before Hide.
 */
#include "modes/cave/PopupCaveResult.h"

#include "battle/units/MonsterUnitManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/cave/CaveSceneManager.h"
#include "modes/shared/ResultReveal.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "player/ArenaManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"

namespace vorak {
namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;

void LogEnd(const CaveSceneManager& cave, bool won) {
    const int caveId = ArenaManager::cave.tableId;
    if (won)
        return LogAnalyticsEvent(Format("CaveWin{0}", caveId), cave.GetRunParameters({"RemainHP", cave.GetRemainHp()}));
    LogAnalyticsEvent(Format("ExploreLose{0}", caveId),
                      cave.GetRunParameters({"MonsterId", cave.monsterUnitManager->GetMonsterNames()}));
}

}  // namespace

VORAK_COMPONENT(PopupCaveResult);

void PopupCaveResult::Awake() {
    reveal_ = GetNode()->As<ResultReveal>();
    tr_Reward = Bind("tr_Reward");
    tr_ResultPoint = Bind("tr_ResultPoint");
    tr_TotalPoint = Bind("tr_TotalPoint");
    tx_Result = Bind<Text>("tr_ResultPoint/tx_Title");
    tx_ResultPoint = Bind<Text>("tr_ResultPoint/tx_Score");
    tx_TotalPoint = Bind<Text>("tr_TotalPoint/tx_Score");
}

void PopupCaveResult::Show(PopupType newType, CaveSceneManager* cave) {
    type = newType;
    const bool won = type == PopupType::Win;
    // Hides what an earlier result may have left visible before the texts change and the popup
    // opens.
    reveal_->Conceal({tr_Reward, tr_ResultPoint, tr_TotalPoint});
    LogEnd(*cave, won);

    reveal_->SetOutcome(won, won ? "WIN" : "LOSE");
    tx_Result->SetText(LanguageCsv::GetString(won ? "REGION_CLEAR" : "LOSE"));
    // Kept in a member because StartShow counts up to it later. A loss earns 0, so the total then
    // stays at 0.
    resultPoint = won ? GlobalCsv::GetInt("CAVE_POINT_WIN") : 0;
    tx_ResultPoint->SetText(std::to_string(resultPoint));
    tx_TotalPoint->SetText("0");

    Popup::Show();
    StartRoutine(StartShow());
}

// Each step waits for the one before: half a second of pause, the three parts in turn, then half a
// second of counting. The confirm button comes last, so the player sees the total before leaving.
Routine PopupCaveResult::StartShow() {
    co_await WaitSeconds(kOpeningSeconds);
    co_await ResultReveal::Reveal(tr_Reward);
    co_await ResultReveal::Reveal(tr_ResultPoint);
    co_await ResultReveal::Reveal(tr_TotalPoint);
    co_await ResultReveal::CountUp(resultPoint, kCountSeconds,
                                   [this](int value) { tx_TotalPoint->SetText(std::to_string(value)); });
    reveal_->OfferConfirm();
}

void PopupCaveResult::Hide() {
    Popup::Hide();
    // The battle is left from the request's callback, not at once, so the report goes out before
    // the return to the lobby. A loss is reported as well, with false.
    NetCaveClear::Request(type == PopupType::Win, WhileAlive([] { IngameManager::Instance().ReturnLobby(); }));
}

}  // namespace vorak
