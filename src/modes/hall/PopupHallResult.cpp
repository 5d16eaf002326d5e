/*
 * Shows a finished run's damage, then the season's total and best with that run already counted
 * in. Show fills the texts and starts the reveal, whose last step offers the confirm button. Hide
 * then sends the damage kept in hallDamage and returns to the lobby.
 */
#include "modes/hall/PopupHallResult.h"

#include <algorithm>

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/hall/HallRanking.h"
#include "modes/hall/HallSceneManager.h"
#include "modes/shared/ResultReveal.h"
#include "modes/shared/season/SeasonMode.h"
#include "net/endpoints/ArenaEndpoints.h"

namespace vorak {
namespace {

constexpr float kRestSeconds = 0.2f;
constexpr float kCountSeconds = 1;

}  // namespace

VORAK_COMPONENT(PopupHallResult);

void PopupHallResult::Awake() {
    reveal_ = GetNode()->As<ResultReveal>();
    tr_Score = Bind("tr_Score");
    tr_BestDamage = Bind("tr_BestDamage");
    tr_TotalDamage = Bind("tr_TotalDamage");
    tx_Score = Bind<Text>("tr_Score/tx_Score");
    tx_BestDamage = Bind<Text>("tr_BestDamage/tx_Score");
    tx_TotalDamage = Bind<Text>("tr_TotalDamage/tx_Score");
}

void PopupHallResult::Show(HallSceneManager* hallScene) {
    reveal_->Conceal({tr_Score, tr_BestDamage, tr_TotalDamage});
    hallScene->LogRun("HallEnd");

    // The stored record does not hold this run yet. With a best of 900, a total of 5000 and a run
    // of 1200, the popup shows 1200 and 6200.
    const HallRankData& mine = ArenaManager::hall.myRank;
    // Kept in a member because both the counting animation and Hide need it after Show has
    // returned.
    hallDamage = hallScene->hallDamage;
    tx_Score->SetText(GetDamageText(0));
    tx_BestDamage->SetText(GetDamageText(std::max<int>(mine.score, hallDamage)));
    tx_BestDamage->SetColor(GetRecordColor(hallDamage, mine.score));
    tx_TotalDamage->SetText(GetDamageText(mine.score_total + hallDamage));

    Popup::Show();
    StartRoutine(StartShow());
}

Routine PopupHallResult::StartShow() {
    co_await ResultReveal::Reveal(tr_Score);
    co_await WaitSeconds(kRestSeconds);
    co_await ResultReveal::CountUp(hallDamage, kCountSeconds,
                                   [this](int value) { tx_Score->SetText(GetDamageText(value)); });
    co_await WaitSeconds(kRestSeconds);
    co_await ResultReveal::Reveal(tr_TotalDamage);
    co_await ResultReveal::Reveal(tr_BestDamage);
    reveal_->OfferConfirm();
}

void PopupHallResult::Hide() {
    // The same callback goes to the request and to EndRun, so either way out ends in the lobby.
    const Del_Void leave = WhileAlive([] { IngameManager::Instance().ReturnLobby(); });
    SeasonMode::Of(SeasonMode::Type::Hall).EndRun([&] { NetHallEnd::Request(hallDamage, leave); }, leave);
}

}  // namespace vorak
