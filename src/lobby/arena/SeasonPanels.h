// The tower's and the hall's panels on the arena page, each an "Arena/SeasonPanel".
#pragma once

#include "lobby/arena/ArenaPanel.h"
#include "lobby/arena/PopupGuide.h"
#include "modes/shared/season/SeasonMode.h"

namespace vorak {

class EntryGoodsLine;
class RankBadge;

// Shared flow of the two seasonal modes. A subclass that overrides Awake(), Refresh() or
// RefreshTimer() must also call the version here, which binds and draws the common widgets.
class SeasonPanel : public ArenaPanel {
public:
    void Refresh() override;
    void RefreshTimer() override;

protected:
    SeasonPanel(SeasonMode::Type type, PopupGuide::Type guide) : type_(type), guide_(guide) {}

    void Awake() override;
    bool IsLocked() const override { return Mode().IsLocked(); }
    void Open() override;

    // Must run onSuccess once the info is there: it leads to Del_Info(), and without it a tap
    // opens nothing.
    virtual void RequestInfo(Del_Void onSuccess) = 0;

private:
    // Looked up at each use, so the panel holds no copy of the season or rank that could go stale.
    const SeasonMode& Mode() const { return SeasonMode::Of(type_); }
    void RefreshPostRemain();
    // The first season result that the player has not seen, or else the mode's popup.
    void Del_Info();

    SeasonMode::Type type_;
    PopupGuide::Type guide_;
    EntryGoodsLine* entryGoods = nullptr;
    RankBadge* rankBadge = nullptr;
    Text* tx_Rank = nullptr;
    Text* tx_OpenLevel = nullptr;
    // Written only while the season is over; in other states it keeps its last text under a hidden
    // node or cover.
    Text* tx_BlockTimer = nullptr;
    Node* go_Block_UserLevelBlock = nullptr;
    Node* go_Block_EndSeason = nullptr;
    Node* go_RemainReward = nullptr;
};

class TowerOfCompetition : public SeasonPanel {
public:
    TowerOfCompetition() : SeasonPanel(SeasonMode::Type::Tower, PopupGuide::Type::Tower) {}

    void Refresh() override;
    void RefreshTimer() override;
    // Draws both event banners, independently of whether the mode is locked.
    void RefreshTimeEvent();

protected:
    void Awake() override;
    void ShowRules(bool isError) override;
    void RequestInfo(Del_Void onSuccess) override;

private:
    Text* tx_RegionName = nullptr;
    Node* go_GoldEvent = nullptr;
    Node* go_RubyEvent = nullptr;
};

class HallOfValor : public SeasonPanel {
public:
    HallOfValor() : SeasonPanel(SeasonMode::Type::Hall, PopupGuide::Type::Hall) {}

protected:
    void Awake() override;
    void ShowRules(bool isError) override;
    void RequestInfo(Del_Void onSuccess) override;
};

}  // namespace vorak
