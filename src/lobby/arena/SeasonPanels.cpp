/*
 * Draws the tower's and the hall's panels and takes a tap through guide, request and past results
 * to the mode. SeasonPanel holds the common flow and asks its subclass for the request and the
 * rules, with the SeasonMode supplying season, rank and keys. Refresh() covers rank and reward
 * mark, while RefreshTimer() alone decides between locked, over and running.
 */
#include "lobby/arena/SeasonPanels.h"

#include <algorithm>

#include "engine/widgets/Image.h"
#include "lobby/arena/PopupArenaSeasonResult.h"
#include "modes/hall/PopupHall.h"
#include "modes/shared/ranking/RankViews.h"
#include "modes/tower/PopupTower.h"
#include "net/AnswerEvents.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "platform/Preferences.h"
#include "player/EventManager.h"
#include "player/PlayerManager.h"
#include "player/PostManager.h"
#include "player/RewardManager.h"

namespace vorak {
namespace {

void ShowEventBanner(Node* banner, TimeEventType type, int goodsId, const std::string& titleKey) {
    const auto event = EventManager::GetTimeEvent(type, true);
    // Without a running event the banner is hidden and its old texts are left alone.
    banner->SetActive(event.has_value());
    if (!event) return;
    banner->Require<Text>("Label")->SetText(RewardManager::GetGoodsIcon(goodsId) + " " +
                                            LanguageCsv::GetString(titleKey, event->value));
    banner->Require<Text>("Time")->SetText(SubUtil::GetRemainTimeString(event->endTime, true));
}

}  // namespace

VORAK_COMPONENT(TowerOfCompetition);
VORAK_COMPONENT(HallOfValor);

void SeasonPanel::Awake() {
    ArenaPanel::Awake();
    entryGoods = Bind<EntryGoodsLine>("EntryGoods");
    rankBadge = Bind<RankBadge>("Badge");
    tx_Rank = Bind<Text>("tx_MyRank");
    tx_OpenLevel = Bind<Text>("tx_OpenLevel");
    tx_BlockTimer = Bind<Text>("tx_BlockTimer");
    go_Block_UserLevelBlock = Bind("LevelLock");
    go_Block_EndSeason = Bind("SeasonOver");
    go_RemainReward = Bind("go_RemainReward");

    Listen(AnswerEvents::entryGoodsArrived, [this] { Refresh(); });
    Listen(PostManager::changed, [this] { RefreshPostRemain(); });
    Listen(TimeManager::arenaRenewed, [this](GameMode renewed) {
        if (renewed == Mode().gameMode) Refresh();
    });
}

void SeasonPanel::Refresh() {
    const int rank = Mode().myRank;
    rankBadge->SetRank(rank);
    // SetRank() has to come first: the badge is shown only if its rank image came out active.
    rankBadge->SetActive(rankBadge->sp_Rank->IsActive());
    // Rank 0 stands for a player without a rank.
    tx_Rank->SetText(rank == 0 ? LanguageCsv::GetString("OUT_OF_RANK")
                               : Format("{0} : {1}", LanguageCsv::GetString("RANK"), rank));
    tx_OpenLevel->SetText(std::to_string(Mode().OpenLevel()));
    RefreshPostRemain();
}

void SeasonPanel::RefreshPostRemain() {
    // One waiting reward mail of this mode is enough to light the mark.
    go_RemainReward->SetActive(std::ranges::any_of(
        PostManager::GetActivePost(), [this](const PostPtr& post) { return post->type == Mode().rewardMail; }));
}

void SeasonPanel::RefreshTimer() {
    entryGoods->Refresh();
    const SeasonMode& mode = Mode();
    const bool isLocked = mode.IsLocked();
    // The level lock wins over an ended season, so at most one of the two block nodes is active.
    const bool isOver = !isLocked && mode.HasEnded();
    SetBlocked(isLocked || isOver);
    go_Block_UserLevelBlock->SetActive(isLocked);
    go_Block_EndSeason->SetActive(isOver);
    if (isLocked) {
        tx_Timer->SetText("");
    } else if (isOver) {
        tx_Timer->SetText(LanguageCsv::GetString(mode.Key("END")));
        // Between seasons the cover counts down to the next one; during a season tx_Timer counts
        // down to its end.
        tx_BlockTimer->SetText(SubUtil::GetRemainTimeString(mode.season.nextTime, false));
    } else {
        tx_Timer->SetText(SubUtil::GetRemainTimeString(mode.season.endTime, true));
    }
}

void SeasonPanel::Open() {
    if (!PopupGuide::WasRead(guide_)) return PopupGuide::Instance().Show(guide_);
    // IsLocked() doesn't tell of an ended season, so a tap on the cover still gets here and then
    // requests nothing. An unread guide is shown even then.
    if (!Mode().HasEnded()) RequestInfo(WhileAlive([this] { Del_Info(); }));
}

void SeasonPanel::Del_Info() {
    for (const PostPtr& post : PostManager::GetActivePost()) {
        // The key joins player and mail, so each result is remembered separately for each player
        // on the device.
        const std::string seen = Format(Mode().resultSeenKey, PlayerManager::playerData.srl, post->srl);
        if (post->type != Mode().rewardMail || Preferences::GetInt(seen) != 0) continue;
        // Marked before the popup opens, and one result is shown per call: with two unseen mails,
        // the first tap shows one and the next tap the other. Confirming a result leads to the
        // mode's popup without passing here again.
        Preferences::SetInt(seen, 1);
        return PopupArenaSeasonResult::Instance().Show(type_, *post);
    }
    ShowSeasonPopup(type_);
}

void TowerOfCompetition::Awake() {
    SeasonPanel::Awake();
    tx_RegionName = Bind<Text>("tx_Desc");
    go_GoldEvent = Bind("go_GoldEvent");
    go_RubyEvent = Bind("go_RubyEvent");
    Listen(PopupTower::closed, [this] { Refresh(); });
}

void TowerOfCompetition::Refresh() {
    // The region's id picks the text: id 3 reads "TOC_3".
    tx_RegionName->SetText(LanguageCsv::GetString(Format("TOC_{0}", ArenaManager::tower.regionData.id)));
    SeasonPanel::Refresh();
}

void TowerOfCompetition::RefreshTimer() {
    // The banners are redrawn along with the timer, so they count down too and disappear once
    // their event is over.
    RefreshTimeEvent();
    SeasonPanel::RefreshTimer();
}

void TowerOfCompetition::RefreshTimeEvent() {
    ShowEventBanner(go_GoldEvent, TimeEventType::TowerGold, Goods::Gold, "TOWER_EVENT_GOLD_TITLE");
    ShowEventBanner(go_RubyEvent, TimeEventType::TowerRuby, Goods::Ruby, "TOWER_EVENT_RUBY_TITLE");
}

void TowerOfCompetition::ShowRules(bool isError) {
    PopupTowerRule::Instance().Show(isError);
}

void TowerOfCompetition::RequestInfo(Del_Void onSuccess) {
    NetTowerInfo::Request(std::move(onSuccess));
}

void HallOfValor::Awake() {
    SeasonPanel::Awake();
    // The rank may have changed while the popup was open, so its closing redraws the panel.
    Listen(PopupHall::closed, [this] { Refresh(); });
}

void HallOfValor::ShowRules(bool isError) {
    PopupHallRule::Instance().Show(isError);
}

void HallOfValor::RequestInfo(Del_Void onSuccess) {
    NetHallInfo::Request(std::move(onSuccess));
}

}  // namespace vorak
