/*
 * Shows how a match ended, in one of two layouts. Both public entry points first call the private
 * Show, which hides the two reward areas, places the players and gives the plates opposite
 * banners. They then fill the plates and stop there after a loss; after a win they fill their own
 * area and start a routine that reveals it step by step and offers the way out at the end. Hiding
 * the popup leaves the battle, so it must stay open until the player is done.
 */
#include "modes/pvp/battle/PopupPvPResult.h"

#include "battle/flow/IngameManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "modes/pvp/battle/VersusPlate.h"
#include "modes/shared/ResultReveal.h"
#include "modes/shared/ScoreContent.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

// A win makes room for what it has earned.
constexpr Vec2 kPlayersAfterWin{0, 310};
constexpr Vec2 kPlayersAfterLoss{0, 100};
constexpr float kPopInSeconds = 0.7f;

void SetBanner(const VersusPlate& plate, bool won) {
    const Node* node = plate.GetNode();
    node->Require<Image>("sp_Banner")
        ->SetSprite(SpriteManager::Instance().LoadTexture("UI", won ? "ingame_banner_blue" : "ingame_banner_red"));
    node->Require<Text>("tx_Banner")->SetText(LanguageCsv::GetString(won ? "WIN" : "LOSE"));
}

void SetPrizes(const Node* row, int trophies, int gold) {
    row->Require<Text>("Point/Label")->SetText(std::to_string(trophies));
    row->Require<Text>("Gold/Label")->SetText(std::to_string(gold));
}

// Counts the match just played. With 4 wins before, a win shows 5 with the WINSTREAK text and a
// loss hands 5 to WININGSTREAK_FAIL; with 0 before, a win shows 1 with WINCOUNT and a loss gets a
// text without a number.
std::string StreakLine(bool won, int streakBefore) {
    const int attempt = WrapAdd(streakBefore, 1);
    if (won) return Format("{0} {1}!", attempt, LanguageCsv::GetString(streakBefore != 0 ? "WINSTREAK" : "WINCOUNT"));
    return streakBefore != 0 ? LanguageCsv::GetString("WININGSTREAK_FAIL", attempt)
                             : LanguageCsv::GetString("FIRST_WIN_FAIL");
}

}  // namespace

VORAK_COMPONENT(PopupPvPResult);

void PopupPvPResult::Awake() {
    reveal_ = GetNode()->As<ResultReveal>();
    tr_Player = Bind("Players");
    myPlate_ = Bind<VersusPlate>("Mine");
    enemyPlate_ = Bind<VersusPlate>("Enemy");
    go_Reward = Bind("Reward");
    tr_Win = Bind("Reward/Win");
    tr_WinStreak = Bind("Reward/WinStreak");
    tr_Result = Bind("Reward/Result");
    go_BattlefieldScore = Bind("BattlefieldScore");
    // The order of the children matters: ShowBattlefieldResult fills rows 0 to 3 by index, and
    // at() throws if there are fewer.
    li_Score = BindChildren<ScoreContent>("BattlefieldScore");
}

void PopupPvPResult::Show(bool isWin) {
    Popup::Show();
    SoundManager::Instance().PlayEFX("snd_resultList");
    go_Reward->SetActive(false);
    go_BattlefieldScore->SetActive(false);
    tr_Player->SetLocalPosition(isWin ? kPlayersAfterWin : kPlayersAfterLoss);
    SetBanner(*myPlate_, isWin);
    SetBanner(*enemyPlate_, !isWin);
}

void PopupPvPResult::ShowSurvivalResult(const SurvivalResultData& result) {
    Show(result.isWin);
    // The trophies come from the shared records, not from the result, so the caller has to parse
    // the closing message into those records first.
    myPlate_->ShowRank(PlayerManager::playerData.name, PlayerManager::playerSurvivalData.trophy);
    enemyPlate_->ShowRank(PvPManager::playerData.name, PvPManager::playerSurvivalData.trophy);
    if (!result.isWin) return;

    go_Reward->SetActive(true);
    // RevealRewards asks this same active flag whether to spend a step on the row.
    tr_WinStreak->SetActive(result.winStreakTrophy > 0);
    tr_WinStreak->Require<Text>("Title")->SetText(
        Format("{0} {1}", result.winStreak, LanguageCsv::GetString("WINSTREAK")));
    SetPrizes(tr_Win, result.winTrophy, result.winGold);
    SetPrizes(tr_WinStreak, result.winStreakTrophy, result.winStreakGold);
    // The total is added up here: 30 trophies for the win and 5 for the streak show as 35.
    SetPrizes(tr_Result, result.winTrophy + result.winStreakTrophy, result.winGold + result.winStreakGold);
    StartRoutine(RevealRewards());
}

Routine PopupPvPResult::RevealRewards() {
    reveal_->Conceal({go_Reward, tr_Win, tr_WinStreak, tr_Result});
    co_await ResultReveal::Reveal(go_Reward);
    co_await ResultReveal::Reveal(tr_Win);
    if (tr_WinStreak->IsActive()) co_await ResultReveal::Reveal(tr_WinStreak);
    Tweens::Scale(tr_Result, 1, kPopInSeconds).SetEase(Ease::OutBack);
    // The total may still be growing: the player has seen enough to leave.
    reveal_->OfferConfirmAtOnce();
}

void PopupPvPResult::ShowBattlefieldResult(const BattlefieldResultData& result) {
    Show(result.isWin);
    // StreakLine adds this match itself, so it needs the counts from before the battle. The
    // opponent's line takes the opposite outcome.
    myPlate_->ShowStreak(PlayerManager::playerData.name, StreakLine(result.isWin, result.beforePlayerWiningstreak));
    enemyPlate_->ShowStreak(PvPManager::playerData.name, StreakLine(!result.isWin, result.beforeEnemyWiningstreak));
    if (!result.isWin) return;

    go_BattlefieldScore->SetActive(true);
    li_Score.at(0)->SetScore(LanguageCsv::GetString("WIN"), result.basePoint);
    li_Score.at(1)->SetScore(LanguageCsv::GetString("WINSTREAK"), result.winStreakPoint);
    li_Score.at(2)->SetScore(
        Format("{0} ({1})", LanguageCsv::GetString("WININGSTREAK_BREAK"), result.beforeEnemyWiningstreak),
        result.winStreakBreakPoint);
    li_Score.at(3)->SetScore(LanguageCsv::GetString("TOTAL"),
                             result.basePoint + result.winStreakPoint + result.winStreakBreakPoint);
    StartRoutine(RevealScore());
}

Routine PopupPvPResult::RevealScore() {
    reveal_->Conceal({});
    // Each row finishes before the next one starts, so the confirmation is offered only after the
    // total in the last row.
    for (ScoreContent* row : li_Score) co_await row->ShowScore();
    reveal_->OfferConfirmAtOnce();
}

void PopupPvPResult::Hide() {
    Popup::Hide();
    IngameManager::Instance().ReturnLobby();
}

}  // namespace vorak
