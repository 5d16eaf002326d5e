/*
 * Shows the hall popup from the shared ArenaManager::hall data. Init builds one track cell for
 * each reward row, and Refresh then updates those cells, the board and the player's own reward. A
 * claimed mission reward leads back to Refresh through the listener set in Awake. The marker and
 * the scroll position follow a frame later, in DelayRefresh.
 */
#include "modes/hall/PopupHall.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "modes/hall/HallRanking.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "tables/arena/HallMissionRewardCsv.h"
#include "tables/arena/HallRewardCsv.h"
#include "ui/SpriteManager.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

VORAK_COMPONENT(PopupHall);
VORAK_COMPONENT(PopupHallRule);

void PopupHall::Awake() {
    SeasonPopup::Awake();
    sp_Monster = Bind<Image>("sp_Monster");
    tx_StageInfo = Bind<Text>("tx_SeasonName");
    sc_Rect = Bind<ScrollView>("Track");
    li_Content = {sc_Rect->Content(), "Arena/HallProgress"};
    tr_CurrentScore = Bind("tr_CurrentScore");
    tx_CurrentScore = Bind<Text>("tx_CurrentScore");
    ctr_Ranking = Bind<HallRankController>("ctr_Ranking");
    myRanking = Bind<HallRankContent>("myRanking");
    Listen(NetHallMissionRewardGet::succeeded, [this] { Refresh(); });
}

void PopupHall::Init() {
    Popup::Init();
    InitEntry("ENTER_HALL");
    li_Content.Show(HallMissionRewardCsv::data, [](HallProgressContent& tier, const auto& entry) {
        tier.SetData(ProgressRewardData(entry.second));
    });
}

void PopupHall::Refresh() {
    const HallData& hall = ArenaManager::hall;
    sp_Monster->SetSprite(SpriteManager::Instance().LoadTexture("Monster", ArenaManager::hallMonsterData.resName));
    tx_StageInfo->SetText(LanguageCsv::GetString(Format("HALL_{0}", hall.seasonData.regionId)));
    for (HallProgressContent* tier : li_Content) tier->Refresh(hall.myRank.score_total, hall.missionStep);
    ctr_Ranking->Init(hall.li_Rank);
    myRanking->UpdateContent(hall.myRank);
    RefreshMyReward();
    // The texts and cells are updated in any case, but the marker routine starts only when IsLive
    // holds.
    if (IsLive()) StartRoutine(DelayRefresh());
}

void PopupHall::RefreshMyReward() {
    const int rank = ArenaManager::hall.myRank.rank;
    // Rank 0 means unranked and is answered before the table is asked for a tier.
    if (rank == 0) return ShowNoReward("RANKING_NONE");
    // With a last tier that ends at 100, rank 101 is told it is out of rank.
    const auto& tier = HallRewardCsv::GetCurrentRewardData(rank);
    // The open-ended tier ends at -1, but its reward is paid like any other.
    if (tier.rankMax >= 0 && rank > tier.rankMax) return ShowNoReward("OUT_OF_RANK");
    ShowMyReward(ArenaRewardData(tier));
}

Routine PopupHall::DelayRefresh() {
    co_await NextFrame();
    // The total is read again after the wait, so the text and the marker use the same number.
    const int total = ArenaManager::hall.myRank.score_total;
    tx_CurrentScore->SetText(std::to_string(total));
    sc_Rect->SetHorizontalPosition(ProgressContent::PlaceMarker(li_Content, total, tr_CurrentScore));
}

std::string PopupHallRule::GetLockText() const {
    return LanguageCsv::GetString("HALL_OPEN_ERROR_DESC", SeasonMode::Of(SeasonMode::Type::Hall).OpenLevel());
}

}  // namespace vorak
