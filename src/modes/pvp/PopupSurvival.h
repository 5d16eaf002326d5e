// The way into ranked matches: the monster of the hour, the tickets, the bonus for the day's wins and the trophy road.
#pragma once

#include "modes/pvp/VersusLobby.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class SurvivalRankContent;

class PopupSurvival : public VersusLobby<PopupSurvival> {
public:
    // With `refreshCurrent` the road scrolls to the reward that can be claimed, if any, instead of to the player.
    void Refresh(bool refreshCurrent);

protected:
    void Awake() override;
    void Redraw() override { Refresh(false); }
    void RefreshTimer() override;

private:
    Routine RefreshRoad(bool refreshCurrent);
    std::size_t StepOf(int trophies) const;
    void RefreshTicket();
    void RefreshDailyWin();
    static bool CanClaimDailyWin();

    void OnClick_Match();
    void OnClick_TicketRefill();
    void OnClick_GetDailyWin();
    static void OnClick_MonsterInfo();
    void OfferTickets(const std::string& preface);
    void Del_TicketRefill();

    CellList<SurvivalRankContent> li_Content;
    // The cells take turns carrying it.
    Node* go_CurrentGetEffect = nullptr;
    Node* sp_DailyWinRewardBG = nullptr;
    int MAX_TICKET = 0;
};

}  // namespace vorak
