/*
 * Shows the end of a climb in two phases. Show first computes everything from the run's counters:
 * the score rows, the total, the analytics event and the earnings. The StartShow routine then
 * reveals these values one after the other and offers the confirm button last. Hide is the
 * confirmation: it goes through SeasonMode::EndRun, which either sends the score or only leaves.
 * totalPoint is written by SetScores and read by the later steps.
 */
#include "modes/tower/PopupTowerResult.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/shared/ResultReveal.h"
#include "modes/shared/ScoreContent.h"
#include "modes/shared/season/SeasonMode.h"
#include "modes/tower/TowerSceneManager.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "player/EventManager.h"
#include "tables/Formulas.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupCheck.h"

namespace vorak {
namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;

// One row of the score. The pointer to member lets SetScores and LogEnd walk the same table
// without naming the counters.
struct ScorePart {
    EInt32 TowerSceneManager::* counter;
    const char* pointsKey;
    const char* titleKey;
    bool showsCount;
    const char* analyticsName;
};

// The order has to match the children of "Scores", because rows are paired with parts by index.
// With fewer children than parts, at() throws.
constexpr ScorePart kScoreParts[] = {
    {&TowerSceneManager::upFloor, "TOWER_STAIRS_SCORE", "UP_FLOOR_COUNT", true, "UpFloorScore"},
    {&TowerSceneManager::bossKill, "TOWER_BOSS_SCORE", "BOSS_KILL", true, "BossKillScore"},
    {&TowerSceneManager::noneDamage, "TOWER_NONE_DAMAGE_SCORE", "NONE_DAMAGE", true, "NoneDamageScore"},
    {&TowerSceneManager::causeDamage, "TOWER_CAUSE_DAMAGE_SCORE", "CAUSE_DAMAGE", false, "CauseDamageScore"},
    {&TowerSceneManager::turnBonus, "TOWER_TURN_SCROE", "TURN_BONUS", false, "TurnScore"},
};

// The event under which the run began. It may have ended since.
std::optional<TimeEventData> EnteredEvent(TimeEventType type, bool wasRunning) {
    // The flag comes from the start of the run, so an event that began during the climb earns no
    // row here.
    return wasRunning ? EventManager::GetTimeEvent(type, false) : std::nullopt;
}

}  // namespace

VORAK_COMPONENT(PopupTowerResult);

void PopupTowerResult::Awake() {
    reveal_ = GetNode()->As<ResultReveal>();
    li_Score = BindChildren<ScoreContent>("Scores");
    tr_FloorGold = Bind("tr_FloorGold");
    tr_EventGold = Bind("tr_EventGold");
    tr_EventRuby = Bind("tr_EventRuby");
    tr_SeasonBestScore = Bind("tr_SeasonBestScore");
    tr_TotalPoint = Bind("tr_TotalPoint");
    tx_FloorGold = Bind<Text>("tr_FloorGold/tx_Score");
    tx_EventGold = Bind<Text>("tr_EventGold/tx_Score");
    tx_EventRuby = Bind<Text>("tr_EventRuby/tx_Score");
    tx_SeasonBestScore = Bind<Text>("tr_SeasonBestScore/tx_Score");
    tx_TotalPoint = Bind<Text>("tr_TotalPoint/tx_Score");
    OnClick("NoneDamage/Info", &PopupTowerResult::OnClick_NoneDamageInfo);
    OnClick("TurnBonus/Info", &PopupTowerResult::OnClick_TurnBonusInfo);
}

// The order of the steps matters. LogEnd reads the row scores and the total that SetScores leaves
// behind, and SetEarnings decides which event rows are active before ClosingRows collects them.
void PopupTowerResult::Show(PopupType type, TowerSceneManager* run) {
    tower = run;
    const bool won = type == PopupType::Win;
    reveal_->SetOutcome(won, won ? "CONQUEST" : "LOSE");
    SetScores();
    LogEnd(won);
    SetEarnings();
    tx_SeasonBestScore->SetText(std::to_string(ArenaManager::tower.myRank.score));
    tx_TotalPoint->SetText("0");
    reveal_->Conceal(ClosingRows());
    Popup::Show();
    StartRoutine(StartShow());
}

void PopupTowerResult::SetScores() {
    // The popup object can be shown for more than one run, and the loop below only adds.
    totalPoint = 0;
    for (std::size_t i = 0; i < std::size(kScoreParts); ++i) {
        const ScorePart& part = kScoreParts[i];
        const int count = tower.Get()->*part.counter;
        const std::string title = LanguageCsv::GetString(part.titleKey);
        // Count times points: 12 floors at 100 points each would give 1200, under a title ending
        // in "(12)". Parts with showsCount false show the title alone.
        const int score = count * GlobalCsv::GetInt(part.pointsKey);
        li_Score.at(i)->SetScore(part.showsCount ? Format("{0} ({1})", title, count) : title, score);
        totalPoint += score;
    }
}

void PopupTowerResult::LogEnd(bool won) const {
    EventParameters parameters = GetTowerSeasonParameters();
    // wave counts from 0, so the first floor is logged as 1.
    parameters.emplace_back("Wave", tower->wave + 1);
    for (std::size_t i = 0; i < std::size(kScoreParts); ++i) {
        parameters.emplace_back(kScoreParts[i].analyticsName, li_Score.at(i)->score);
    }
    parameters.emplace_back("TotalScore", totalPoint);
    parameters.emplace_back("Win", won ? 1 : 0);
    LogAnalyticsEvent("TowerEnd", parameters);
}

void PopupTowerResult::SetEarnings() {
    const int floorGold = TowerFloorGold(tower->upFloor);
    tx_FloorGold->SetText(std::to_string(floorGold));

    const auto goldEvent = EnteredEvent(TimeEventType::TowerGold, EventManager::isEnterGoldEvent);
    tr_EventGold->SetActive(goldEvent.has_value());
    if (goldEvent) tx_EventGold->SetText(std::to_string(PercentOf(goldEvent->value, floorGold)));

    const auto rubyEvent = EnteredEvent(TimeEventType::TowerRuby, EventManager::isEnterRubyEvent);
    tr_EventRuby->SetActive(rubyEvent.has_value());
    // Rubies depend on the floor reached and not on the gold: floor 12 with a value of 2 shows 24.
    if (rubyEvent) tx_EventRuby->SetText(std::to_string(tower->upFloor * rubyEvent->value));
}

std::vector<Node*> PopupTowerResult::ClosingRows() const {
    std::vector rows{tr_FloorGold, tr_EventGold, tr_EventRuby, tr_SeasonBestScore, tr_TotalPoint};
    // Rows of events that did not run are inactive. Dropping them keeps StartShow from spending a
    // reveal on something invisible.
    std::erase_if(rows, [](const Node* row) { return !row->IsActive(); });
    return rows;
}

Routine PopupTowerResult::StartShow() {
    co_await WaitSeconds(kOpeningSeconds);
    // Each row is awaited before the next starts, so the scores appear in table order.
    for (ScoreContent* row : li_Score) co_await row->ShowScore();

    // The score is sent only in Hide, so this is still the best from before the run.
    const int best = ArenaManager::tower.myRank.score;
    tx_TotalPoint->SetColor(GetRecordColor(totalPoint, best));
    // 0 means no earlier run this season; the new total then stands as the best.
    if (best == 0) tx_SeasonBestScore->SetText(std::to_string(totalPoint));

    // The total's row is the last of these, so it is in view before its number starts to count up
    // from the "0" set in Show.
    for (Node* row : ClosingRows()) co_await ResultReveal::Reveal(row);
    co_await ResultReveal::CountUp(totalPoint, kCountSeconds,
                                   [this](int value) { tx_TotalPoint->SetText(std::to_string(value)); });
    reveal_->OfferConfirm();
}

void PopupTowerResult::Hide() {
    // Used on both paths: after the score has been answered, or directly when the season is over.
    // WhileAlive ties the callback to this popup, whose run it needs.
    const Del_Void leave = WhileAlive([this] { tower->ReturnLobby(); });
    // The score callback captures the local leave by reference, so EndRun has to call it before it
    // returns and must not store it.
    SeasonMode::Of(SeasonMode::Type::Tower)
        .EndRun([&] { NetTowerEnd::Request(tower->upFloor, totalPoint, leave); }, leave);
}

void PopupTowerResult::OnClick_NoneDamageInfo() {
    PlayTouchSound();
    PopupCheck::Instance().Show(LanguageCsv::GetString("NONE_DAMAGE"), LanguageCsv::GetString("NONE_DAMAGE_DESC"),
                                false);
}

// Puts the turn limit into the text from the same constant that TowerSceneManager::OnWaveCleared
// compares with, so the explanation follows the table.
void PopupTowerResult::OnClick_TurnBonusInfo() {
    PlayTouchSound();
    PopupCheck::Instance().Show(LanguageCsv::GetString("TURN_BONUS"),
                                LanguageCsv::GetString("TURN_BONUS_DESC", GlobalCsv::GetString("TOWER_TURN_COUNT")),
                                false);
}

}  // namespace vorak
