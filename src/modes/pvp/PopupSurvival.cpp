/*
 * Runs the survival lobby: tickets, the daily win bonus, the trophy road and the way into
 * matching. Awake builds the road's cells from the rank table, and each Refresh updates them and
 * then starts a routine that places the trophy markers after a layout. Tickets and the daily bonus
 * are also redrawn by the base class's repeating timer, so their countdowns move without a full
 * refresh. Clicks check the local state first and send a request only when it allows one.
 */
#include "modes/pvp/PopupSurvival.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/pvp/PopupPvPRule.h"
#include "modes/pvp/PvPRankIcon.h"
#include "modes/pvp/SurvivalRankContent.h"
#include "modes/pvp/matching/PopupPvPMatching.h"
#include "net/endpoints/ShopEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "player/TimeManager.h"
#include "services/Warnings.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupRefill.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

VORAK_COMPONENT(PopupSurvival);

void PopupSurvival::Awake() {
    VersusLobby::Awake();
    sp_DailyWinRewardBG = Bind("sp_DailyWinRewardBG");
    go_CurrentGetEffect = Bind("go_CurrentGetEffect");
    OnClick("Match", &PopupSurvival::OnClick_Match);
    OnClick("go_TicketBuy", &PopupSurvival::OnClick_TicketRefill);
    OnClick("DailyWin", &PopupSurvival::OnClick_GetDailyWin);
    OnClick("Rules", OnClick_MonsterInfo);
    // A reward claimed on the road refreshes with true, so the view moves on to the next one that
    // can be claimed.
    Listen(NetSurvivalGetReward::succeeded, [this] { Refresh(true); });

    // Read once here, so it must be set before the first RefreshTicket compares against it.
    MAX_TICKET = GlobalCsv::GetInt("PVP_TICKET_MAX");
    Bind<Text>("tx_DailyWinReward")
        ->SetText(RewardManager::GetGoodsIconValue(Goods::Ruby, GlobalCsv::GetInt("PVP_WIN_BONUS_RUBY")));
    li_Content = {Bind("Steps"), "PvP/SurvivalRankContent"};
    li_Content.Show(PvPRankCsv::data, [](SurvivalRankContent& cell, const auto& entry) { cell.SetData(entry.second); });
    // The daily bonus is redrawn at the change of day as well as by the timer.
    TimeManager::Instance().AddDailyChange(this, [this] { RefreshDailyWin(); });
}

void PopupSurvival::Refresh(bool refreshCurrent) {
    monster->Refresh();
    RefreshTicket();
    StartRoutine(RefreshRoad(refreshCurrent));
}

// Works in two parts around one frame of waiting: cell states and texts first, then all that
// depends on where the cells lie.
Routine PopupSurvival::RefreshRoad(bool refreshCurrent) {
    const int trophy = PlayerManager::playerSurvivalData.trophy;
    const int topTrophy = PlayerManager::playerSurvivalData.topTrophy;
    // Switched off before the loop, so no glow is left over from an earlier refresh when no cell
    // can claim.
    go_CurrentGetEffect->SetActive(false);
    for (SurvivalRankContent* cell : li_Content) {
        // Must come before CanClaim, which reads the state that this call sets.
        cell->Refresh();
        if (cell->CanClaim()) cell->CarryBehindReward(go_CurrentGetEffect);
    }
    Bind<PvPRankIcon>("myRankIcon")->SetRank(trophy);
    Bind<Text>("tr_CurrentTrophy/tx_Trophy")->SetText(std::to_string(trophy));
    Bind<Text>("tx_TopTrophy")->SetText(std::to_string(topTrophy));
    // The cells have their places only after a layout.
    co_await NextFrame();

    // The trophy counts were copied before the wait, so the markers agree with the texts written
    // above.
    std::size_t step = StepOf(trophy);
    Bind("tr_CurrentTrophy")->SetWorldPosition(li_Content.at(step).sl_Current->GetEdgePosition());
    Node* tr_TopTrophy = Bind("tr_TopTrophy");
    tr_TopTrophy->SetWorldPosition(li_Content.at(StepOf(topTrophy)).sl_Top->GetEdgePosition());
    // Where the two counts meet, the best one is read.
    tr_TopTrophy->SetAsLastSibling();
    // The search result is used only when the caller asked for it and a cell was found; otherwise
    // the view stays at the player's own step.
    if (const auto next = std::ranges::find_if(li_Content, &SurvivalRankContent::IsNextToClaim);
        refreshCurrent && next != li_Content.end()) {
        step = static_cast<std::size_t>(next - li_Content.begin());
    }
    // Turns a step into a scroll fraction: with 11 cells, step 5 gives 5 / 10, or 0.5. The lower
    // bound of 1 avoids dividing by zero when there is a single cell.
    const auto lastStep = std::max<std::size_t>(li_Content.size() - 1, 1);
    Bind<ScrollView>("sc_Rect")->SetHorizontalPosition(static_cast<float>(step) / static_cast<float>(lastStep));
}

// Finds the cell that a trophy count falls into. The upper bound is exclusive: with bounds of 100,
// 200 and 300, 99 trophies give step 0 and 100 give step 1. The walk stops at the last cell
// whatever its bound, which matters because an open-ended bound of -1 would otherwise count as
// passed.
std::size_t PopupSurvival::StepOf(int trophies) const {
    std::size_t step = 0;
    while (step + 1 < li_Content.size() && li_Content.at(step).data.maxTrophy <= trophies) ++step;
    return step;
}

// Runs once a second while the base class's repeating call is active, so it redraws only the parts
// with a countdown or a count and leaves the road alone.
void PopupSurvival::RefreshTimer() {
    VersusLobby::RefreshTimer();
    RefreshTicket();
    RefreshDailyWin();
}

void PopupSurvival::RefreshTicket() {
    const int tickets = GoodsManager::Get(Goods::Ticket);
    Bind<Text>("tx_Ticket")
        ->SetText(Format("{0} / {1}", RewardManager::GetGoodsIconValue(Goods::Ticket, tickets), MAX_TICKET));
    // The buy button and the recovery timer appear only below the maximum; at or above it there is
    // nothing to wait for.
    Bind("go_TicketBuy")->SetActive(tickets < MAX_TICKET);
    auto* tx_Ticket_Timer = Bind<Text>("tx_Ticket_Timer");
    tx_Ticket_Timer->SetActive(tickets < MAX_TICKET);
    tx_Ticket_Timer->SetText(SubUtil::GetRemainTimeString(GoodsManager::ticketRecoverTs, false));
}

void PopupSurvival::RefreshDailyWin() {
    const int wins = PlayerManager::playerSurvivalDailyData.winCount;
    Bind<Text>("tx_DailyTimer")->SetText(SubUtil::GetRemainTimeString(PlayerManager::timeInfo.dailyEndTs, true));
    auto* sl_DailyWinBonus = Bind<UISlider>("sl_DailyWinBonus");
    sl_DailyWinBonus->SetFillAmount(static_cast<float>(wins),
                                    static_cast<float>(GlobalCsv::GetInt("PVP_WIN_BONUS_COUNT")));
    sl_DailyWinBonus->SetText(Format("{0} {1}", wins, LanguageCsv::GetString("WINCOUNT")));
    sp_DailyWinRewardBG->SetActive(CanClaimDailyWin());
}

// Needs both the reward flag and enough wins. The same test lights the highlight and guards the
// claim, so the two follow one rule.
bool PopupSurvival::CanClaimDailyWin() {
    const PlayerSurvivalDailyData& today = PlayerManager::playerSurvivalDailyData;
    return today.hasReward && today.winCount >= GlobalCsv::GetInt("PVP_WIN_BONUS_COUNT");
}

// The checks run in order: monster rotation, tickets, then the gold limit. The first that fails
// ends the press with its own response, and the enter request is sent only when all three pass.
void PopupSurvival::OnClick_Match() {
    PlayTouchSound();
    if (!CheckRotation()) return;
    // Without a ticket the player gets the refill offer, with the reason placed in front of its
    // usual text.
    if (GoodsManager::Get(Goods::Ticket) <= 0) return OfferTickets(LanguageCsv::GetString("SERVER_ERROR_3003") + "\n");
    if (GoodsManager::CheckMaxGoods(Goods::Gold)) return ShowWarning("SERVER_ERROR_4");
    NetSurvivalEnter::Request(WhileAlive([] { PopupPvPMatching::Instance().Show(PopupPvPMatching::Mode::Survival); }));
}

void PopupSurvival::OnClick_TicketRefill() {
    PlayTouchSound();
    OfferTickets("");
}

// Shared by the refill button and the match button, which differ only in the text put before the
// description.
void PopupSurvival::OfferTickets(const std::string& preface) {
    PopupRefill::Instance().Show(GlobalCsv::GetInt("TICKET_RECOVER_FEE"),
                                 preface + LanguageCsv::GetString("REFILL_TICKET_DESC"),
                                 [this] { Del_TicketRefill(); });
}

void PopupSurvival::Del_TicketRefill() {
    NetGoodsBuy::Request(Goods::Ticket, WhileAlive([this] { RefreshTicket(); }));
}

void PopupSurvival::OnClick_GetDailyWin() {
    PlayTouchSound();
    // Tested anew on the press, because the highlight shows only the state at the last redraw.
    if (!CanClaimDailyWin()) return;
    // The highlight goes out with the claim, so the rubies start from the box around it.
    Node* box = sp_DailyWinRewardBG->Parent();
    NetSurvivalGetDailyReward::Request(box, box->WorldPosition(), WhileAlive([this] { RefreshDailyWin(); }));
}

void PopupSurvival::OnClick_MonsterInfo() {
    PlayTouchSound();
    PopupPvPRule::Instance().Show();
}

}  // namespace vorak
