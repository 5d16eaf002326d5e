/*
 * Fills one window with either the ranking of a whole difficulty or the top five of a stage. Both
 * Show overloads meet in Open, which lays out the window and hands over to ChangeDifficulty. That
 * draws at once when DungeonManager already holds the board under its key, and otherwise requests
 * it and draws on the answer. The refresh methods look the board up in the same maps, so the
 * callbacks pass no data.
 */
#include "modes/explore/PopupStageRanking.h"

#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/StageEndpoints.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/widgets/Tabs.h"

namespace vorak {
namespace {

constexpr float kTotalWindowHeight = 1130;
constexpr float kTop5WindowHeight = 836;

}  // namespace

VORAK_COMPONENT(StageRankContent);
VORAK_COMPONENT(StageRankController);
VORAK_COMPONENT(PopupStageRanking);

void StageRankContent::Awake() {
    tx_Stage = Bind<Text>("tx_Stage");
    tx_StageTime = Bind<Text>("tx_StageTime");
}

void StageRankContent::UpdateContent(const StageRankData& item) {
    const auto player = PopupRankingUserInfo::RankData::Of(item);
    // The row's node must also carry a SquadRankRow, which draws the player part; this class adds
    // only the stage and the time.
    GetNode()->As<SquadRankRow>()->SetData(player, player.Title());
    tx_Stage->SetText(Format("{0} {1}", item.stage, LanguageCsv::GetString("STAGE")));
    tx_StageTime->SetText(SubUtil::GetTimeString_FromMilliSecond(item.stageTime));
}

void PopupStageRanking::Awake() {
    li_Tab = Bind<Tabs>("Tabs");
    tx_Title = Bind<Text>("Ribbon/Title");
    ctr_Ranking = Bind<StageRankController>("Board");
    go_MyRank = Bind("go_MyRank");
    myRanking = Bind<StageRankContent>("myRanking");
    Listen(li_Tab->tapped, [this](int diff) { OnClick_Difficulty(diff); });
    OnClick("LogHeroUse", [this] { DungeonManager::ShowRanking_OP_List(selectDiff); });
}

void PopupStageRanking::Show(int diff) {
    tx_Title->SetText(LanguageCsv::GetString("RANKING"));
    Open(Type::TotalRanking, diff);
}

void PopupStageRanking::Show(int stage, int diff) {
    // Stored before Open, because ChangeDifficulty builds the key of the top five from it.
    selectStage = stage;
    tx_Title->SetText(LanguageCsv::GetString("STAGE_RANKING_TOP_5", stage));
    Open(Type::StageTop5_Ranking, diff);
}

void PopupStageRanking::Open(Type form, int diff) {
    Popup::Show();
    type = form;
    animBG->SetHeight(type == Type::TotalRanking ? kTotalWindowHeight : kTop5WindowHeight);
    go_MyRank->SetActive(type == Type::TotalRanking);
    Bind("LogHeroUse")->SetActive(type == Type::TotalRanking && BuildSetting::isUseDebugMode);
    // Comes after the height and the visible parts are set, since the layout depends on both.
    GetNode()->Arrange();
    ChangeDifficulty(diff);
}

void PopupStageRanking::OnClick_Difficulty(int diff) {
    PlayTouchSound();
    ChangeDifficulty(diff);
}

void PopupStageRanking::ChangeDifficulty(int diff) {
    selectDiff = diff;
    li_Tab->Select(diff);
    if (type == Type::TotalRanking) {
        if (DungeonManager::dic_StageRank.contains(DungeonManager::RankKey(diff))) return RefreshTotalRank();
        NetStageRanking::Request(diff, WhileAlive([this] { RefreshTotalRank(); }));
    } else {
        if (DungeonManager::dic_StageRank_Top5.contains(DungeonManager::Top5Key(selectStage, diff)))
            return RefreshTop5Rank();
        // The request takes the difficulty first and the stage second, the reverse of Show.
        NetStageRanking_Top5::Request(diff, selectStage, WhileAlive([this] { RefreshTop5Rank(); }));
    }
}

namespace {

const std::vector<StageRankData>& BoardOrEmpty(const std::map<std::string, std::vector<StageRankData>>& boards,
                                               const std::string& key) {
    static const std::vector<StageRankData> kNone;
    const auto found = boards.find(key);
    // Looks up with find because operator[] would insert an empty board, and ChangeDifficulty
    // would then take the key as loaded and not ask again. The fallback is static since a
    // reference to it is returned.
    return found != boards.end() ? found->second : kNone;
}

}  // namespace

void PopupStageRanking::RefreshTotalRank() {
    // The key follows the tab selected when this runs, not the one selected when the request was
    // sent.
    const std::string key = DungeonManager::RankKey(selectDiff);
    // An answer without a board leaves none under the key: the list then shows empty.
    ctr_Ranking->Init(BoardOrEmpty(DungeonManager::dic_StageRank, key));
    const auto mine = DungeonManager::dic_MyRank.find(key);
    // Without an entry of the player's own, a default row overwrites what the previous difficulty
    // left there.
    myRanking->UpdateContent(mine != DungeonManager::dic_MyRank.end() ? mine->second : StageRankData{});
}

void PopupStageRanking::RefreshTop5Rank() {
    ctr_Ranking->Init(
        BoardOrEmpty(DungeonManager::dic_StageRank_Top5, DungeonManager::Top5Key(selectStage, selectDiff)));
}

}  // namespace vorak
