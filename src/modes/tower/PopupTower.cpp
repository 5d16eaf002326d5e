/*
 * Fills the tower's lobby popup from ArenaManager::tower. The base class's Show starts the
 * repeating RefreshTimer and calls Refresh once. The board, own rank and stage skill therefore
 * stay as they were at the last Refresh, while the countdown, entry goods and bonus events follow
 * the timer.
 */
#include "modes/tower/PopupTower.h"

#include "battle/flow/loot/StageSkillContent.h"
#include "modes/tower/TowerRanking.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "player/EventManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "tables/arena/TowerRewardCsv.h"

namespace vorak {

VORAK_COMPONENT(PopupTower);
VORAK_COMPONENT(PopupTowerRule);

void PopupTower::Awake() {
    // Binds the entry goods and the reward row, which InitEntry and the two reward calls in
    // Refresh dereference.
    SeasonPopup::Awake();
    tx_RegionName = Bind<Text>("tx_SeasonName");
    stageSkill = Bind<StageSkillContent>("stageSkill");
    ctr_Ranking = Bind<TowerRankController>("ctr_Ranking");
    myRanking = Bind<TowerRankContent>("myRanking");
    go_GoldEvent = Bind("go_GoldEvent");
    tx_GoldEvent = Bind<Text>("go_GoldEvent/Label");
    go_RubyEvent = Bind("go_RubyEvent");
    tx_RubyEvent = Bind<Text>("go_RubyEvent/Label");
}

void PopupTower::Init() {
    Popup::Init();
    InitEntry("ENTER_TOWER");
}

void PopupTower::Refresh() {
    const TowerData& tower = ArenaManager::tower;
    tx_RegionName->SetText(LanguageCsv::GetString(Format("TOC_{0}", tower.regionData.id)));
    stageSkill->SetData(StageSkillCsv::GetData(tower.seasonData.stageSkillId),
                        SkillApplyValue(PlayerManager::playerData.stat), true);
    ctr_Ranking->Init(tower.li_Rank);
    myRanking->UpdateContent(tower.myRank);
    // Rank 0 means no place on the board, so the reward table is not asked and the row gives the
    // reason instead.
    if (tower.myRank.rank == 0) return ShowNoReward("RANKING_NONE");
    ShowMyReward(ArenaRewardData(TowerRewardCsv::GetCurrentRewardData(tower.myRank.rank)));
}

void PopupTower::RefreshTimer() {
    SeasonPopup::RefreshTimer();
    RefreshTimeEvent();
}

void PopupTower::RefreshTimeEvent() {
    const auto goldEvent = EventManager::GetTimeEvent(TimeEventType::TowerGold, true);
    // Set on each tick in both directions, so an event that starts or ends while the popup is open
    // appears or vanishes without a new Refresh.
    go_GoldEvent->SetActive(goldEvent.has_value());
    if (goldEvent)
        tx_GoldEvent->SetText(Format("{0} + {1} %", RewardManager::GetGoodsIcon(Goods::Gold), goldEvent->value));

    const auto rubyEvent = EventManager::GetTimeEvent(TimeEventType::TowerRuby, true);
    go_RubyEvent->SetActive(rubyEvent.has_value());
    if (rubyEvent) {
        // Rubies are a factor per floor, not a percentage as for gold: a value of 2 reads "x 2",
        // and the result popup pays 2 for each floor.
        tx_RubyEvent->SetText(
            Format("{0} <sprite name=icon_stairs> x {1}", RewardManager::GetGoodsIcon(Goods::Ruby), rubyEvent->value));
    }
}

std::string PopupTowerRule::GetLockText() const {
    return LanguageCsv::GetString("TOWER_OPEN_ERROR_DESC", SeasonMode::Of(SeasonMode::Type::Tower).OpenLevel());
}

}  // namespace vorak
