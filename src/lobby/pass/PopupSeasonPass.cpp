/*
 * Runs the season pass popup, which switches between the tier list of the current or previous
 * season and the mission list. The shared `type` field decides what is drawn: RefreshSeasonPath
 * and RefreshMission set it first, then redraw the header and their own content from it. Server
 * answers come in through the listeners set up in Awake and lead back to these same refreshes. The
 * data itself stays in SeasonManager and MissionManager, so a refresh always reads their present
 * state.
 */
#include "lobby/pass/PopupSeasonPass.h"

#include <algorithm>

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/pass/DailyRewardContent.h"
#include "lobby/pass/PassContent.h"
#include "lobby/pass/SeasonGauge.h"
#include "modes/shared/MissionContent.h"
#include "net/endpoints/AccountEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "player/SeasonManager.h"
#include "services/Warnings.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/popups/PopupProductBuy.h"
#include "ui/widgets/Behaviours.h"
#include "ui/widgets/Tabs.h"

namespace vorak {
namespace {

// These are the indexes that Tabs reports on a tap and expects in Select, so they must match the
// order of the tabs.
constexpr int kTierTab = 0;
constexpr int kMissionTab = 1;

int SkipCost() {
    return GlobalCsv::GetInt("SEASONPASS_SKIP_COST");
}

}  // namespace

VORAK_COMPONENT(PopupSeasonPass);

void PopupSeasonPass::Awake() {
    tx_Title = Bind<Text>("Ribbon/Title");
    tx_RemainTime = Bind<Text>("tx_RemainTime");
    tabs_ = Bind<Tabs>("Tabs");
    seasonBadge_ = Bind<CountBadge>("SeasonTab/Count_Season");
    missionBadge_ = Bind<CountBadge>("MissionTab/Count_Mission");
    gauge_ = Bind<SeasonGauge>("Progress");
    go_ActivePass = Bind("go_ActivePass");
    go_DeactivePass = Bind("GoShop");
    go_Previous = Bind("go_Previous");
    go_SkipBtn = Bind("Skip");
    tx_SeasonSkip = Bind<Text>("Skip/Price");
    go_SeasonChange = Bind("go_SeasonChange");
    tx_SeasonChange = Bind<Text>("ChangeSeason/Label");

    go_Season = Bind("go_Season");
    sc_Season = Bind<ScrollView>("sc_Season");
    li_SeasonContent = {Bind("seasonContentParent"), "Content/PassContent"};
    go_LastLine = Bind("go_LastLine");
    go_PremiumGetEffect = Bind("go_PremiumGetEffect");
    go_NormalGetEffect = Bind("go_NormalGetEffect");
    go_lastReward = Bind("go_lastReward");
    sp_lastReward = Bind<Image>("sp_lastReward");
    go_lastRewardBlock = Bind("go_lastRewardBlock");
    go_lastRewardLine = Bind("go_lastRewardLine");
    tx_lastRewardDesc = Bind<Text>("tx_lastRewardDesc");
    tx_LastRewardCount = Bind<Text>("tx_LastRewardCount");

    sc_Mission = Bind<ScrollView>("sc_Mission");
    dailyMissionParent = Bind("dailyMissionParent");
    seasonMissionParent = Bind("seasonMissionParent");
    li_MissionContent = {dailyMissionParent, "Content/MissionContent"};
    tx_DailyMissionRemainTime = Bind<Text>("tx_DailyMissionRemainTime");
    li_DailyReward = BindChildren<DailyRewardContent>("DailyRewards");

    Listen(tabs_->tapped, [this](int tab) { tab == kTierTab ? OnClick_SeasonPass() : OnClick_Mission(); });
    OnClick("ChangeSeason", &PopupSeasonPass::OnClick_ChangeSeason);
    OnClick("Skip", &PopupSeasonPass::OnClick_Skip);
    OnClick("go_lastReward", &PopupSeasonPass::OnClick_LastReward);
    OnClick("GoShop", &PopupSeasonPass::OnClick_GoShop);
    ListenToAnswers();
}

// A claimed mission updates the list at once but leaves the gauge alone, so that the gauge can
// animate when the reward is presented. After a skip the list is rebuilt before it is scrolled to
// the new step.
void PopupSeasonPass::ListenToAnswers() {
    Listen(NetMissionGetReward::succeeded, [this] { RefreshMission(false); });
    Listen(NetMissionGetReward::presented, [this] { RefreshProgress_Anim(); });
    Listen(NetDailyRewardGet::succeeded, [this] { RefreshMission(true); });
    Listen(NetSeasonGetReward::succeeded, [this] { RefreshSeasonPath(true); });
    Listen(NetSeasonSkip::succeeded, [this] {
        RefreshSeasonPath(false);
        RefreshProgress_Anim();
        MoveCurrentStep();
    });
}

// When the season data is marked as stale, opening waits for the sync to answer, so the popup is
// not drawn from old data.
void PopupSeasonPass::Show(Type tab) {
    if (!SeasonManager::isNeedRefresh) return Del_Show(tab);
    NetSync::Request(WhileAlive([this, tab] { Del_Show(tab); }));
}

void PopupSeasonPass::Del_Show(Type tab) {
    type = tab;
    Popup::Show();
    MoveTextManager::Instance().HideAll();
    // Showing the popup again would otherwise add a second repeating timer to the first.
    CancelInvoke();
    InvokeRepeating(1, 1, [this] { RefreshTimer(); });
    HideGetEffects();
    if (type == Type::Mission) {
        RefreshMission(true);
    } else {
        RefreshSeasonPath(true);
    }
}

// The mission list has no reached tier to scroll to, so it stays where it is.
void PopupSeasonPass::Del_ScaleAnimation() {
    if (type != Type::Mission) MoveCurrentStep();
}

// The gauge counts season points only; for other goods there is no counter here and the result is
// null.
const Node* PopupSeasonPass::CounterOf(int goodsId) const {
    return goodsId == Goods::Point ? gauge_->GetNode() : nullptr;
}

// Falls back to the current season when there is no previous one, and the mission tab uses the
// current season too. The result refers to the manager's own data, not to a copy.
const SeasonData& PopupSeasonPass::ShownSeason() const {
    const auto& previous = SeasonManager::seasonData_Before;
    return type == Type::SeasonPass_Before && previous ? *previous : SeasonManager::seasonData;
}

// While the previous season is shown, both countdowns are blank. RefreshHeader also calls this, so
// a change of tab does not wait for the next tick.
void PopupSeasonPass::RefreshTimer() {
    const auto countdown = [this](int endTs) {
        return type == Type::SeasonPass_Before ? "" : SubUtil::GetRemainTimeString(endTs, true);
    };
    tx_RemainTime->SetText(countdown(PlayerManager::timeInfo.seasonEndTs));
    tx_DailyMissionRemainTime->SetText(countdown(PlayerManager::timeInfo.dailyEndTs));
}

void PopupSeasonPass::RefreshTitle() {
    tx_Title->SetText(fmt::format("{0} {1} {2}", LanguageCsv::GetString("SEASON_PASS"),
                                  LanguageCsv::GetString("SEASON"), int{ShownSeason().seasonId}));
}

void PopupSeasonPass::HideGetEffects() {
    go_PremiumGetEffect->SetActive(false);
    go_NormalGetEffect->SetActive(false);
}

// Everything here depends on `type`, so callers must settle it beforehand.
void PopupSeasonPass::RefreshHeader() {
    const bool isMissions = type == Type::Mission;
    const bool isCurrent = type != Type::SeasonPass_Before;
    tabs_->Select(isMissions ? kMissionTab : kTierTab);
    go_Season->SetActive(!isMissions);
    sc_Mission->SetActive(isMissions);

    go_ActivePass->SetActive(isCurrent && ShownSeason().isBuySeasonPath);
    go_DeactivePass->SetActive(isCurrent && !ShownSeason().isBuySeasonPath);
    go_Previous->SetActive(!isCurrent);
    go_SkipBtn->SetActive(isCurrent);
    tx_SeasonSkip->SetText(RewardManager::GetGoodsIconValue(Goods::Ruby, SkipCost()));
    RefreshTitle();
    RefreshTimer();
    RefreshHaveReward();
}

// The previous season stays on screen only if it is asked for, exists and was already selected.
// Any other case, including coming from the missions, ends on the current season.
void PopupSeasonPass::RefreshSeasonPath(bool showCurrentType) {
    const bool hasPrevious = SeasonManager::seasonData_Before.has_value();
    const bool isPrevious = showCurrentType && hasPrevious && type == Type::SeasonPass_Before;
    type = isPrevious ? Type::SeasonPass_Before : Type::SeasonPass;
    // This must follow the assignment to `type`, which ShownSeason reads.
    const SeasonData& season = ShownSeason();

    RefreshHeader();
    gauge_->RefreshProgress(season);
    go_SeasonChange->SetActive(hasPrevious);
    tx_SeasonChange->SetText(LanguageCsv::GetString(isPrevious ? "SEASON_CURRENT" : "SEASON_BEFORE"));

    const auto progress = PassContent::Progress::OfSeason(season, isPrevious);
    const IntGrid& rewards = season.tableData.rewardInfo;
    li_SeasonContent.Resize(season.maxStep);
    // Rows switch a glow on but never off. Without this, a glow would stay on its old row when no
    // reward is left to claim.
    HideGetEffects();
    // Tiers count from 0 here, so the row index, the tier number and the row of the reward table
    // are the same value.
    for (int step = 0; step < season.maxStep; ++step) {
        li_SeasonContent.at(step).SetData(progress, step, rewards.At(step, SeasonPassCsv::kPremiumBox),
                                          rewards.At(step, SeasonPassCsv::kNormalBox), go_NormalGetEffect,
                                          go_PremiumGetEffect);
    }
    // The line marks the row of the step reached. At the maximum step it is hidden, and the lookup
    // of a row by that step is skipped with it.
    go_LastLine->SetActive(!season.isMaxStep(false));
    if (go_LastLine->IsActive()) go_LastLine->SetParent(li_SeasonContent.at(season.step).tr_BottomLine, Keep::Local);
    RefreshLastReward();
}

// The block and the line are opposites: the chest stays blocked until the last step is reached.
void PopupSeasonPass::RefreshLastReward() {
    const SeasonData& season = ShownSeason();
    RewardDisplay::SetRewardIcon(season.lastRewardId, sp_lastReward, nullptr);
    tx_lastRewardDesc->SetText(LanguageCsv::GetString("SEASON_PASS_BONUS_CHEST_DESC", int{season.lastRewardPoint}));
    tx_LastRewardCount->SetText(std::to_string(season.GetLastRewardCount(false)));
    go_lastRewardBlock->SetActive(!season.isMaxStep(false));
    go_lastRewardLine->SetActive(season.isMaxStep(false));
}

// Passing false leaves the gauge at its old value for a later animation. Rows are created under
// the daily parent and then given both parents to choose from.
void PopupSeasonPass::RefreshMission(bool isRefreshProgress) {
    type = Type::Mission;
    RefreshHeader();
    if (isRefreshProgress) gauge_->RefreshProgress(ShownSeason());
    li_MissionContent.Show(MissionManager::li_Mission, [this](MissionContent& row, const MissionPtr& mission) {
        row.SetData(*mission, false);
        row.RefreshParent(dailyMissionParent, seasonMissionParent);
        row.GetNode()->SetName(fmt::format("Mission{}", int{mission->id}));
    });
    RefreshDailyReward();
}

// Chests are matched to the slots by position. With three slots and two chests, the third slot is
// hidden and keeps its old data.
void PopupSeasonPass::RefreshDailyReward() {
    const auto& chests = MissionManager::li_DailyReward;
    for (std::size_t i = 0; i < li_DailyReward.size(); ++i) {
        li_DailyReward[i]->SetActive(i < chests.size());
        if (i < chests.size()) li_DailyReward[i]->SetData(chests[i]);
    }
}

// The counts come from the managers rather than from the shown season, so both badges are
// refreshed whichever tab is open.
void PopupSeasonPass::RefreshHaveReward() {
    seasonBadge_->SetCount(SeasonManager::GetSeasonRewardCount());
    missionBadge_->SetCount(MissionManager::GetMissionRewardCount());
}

void PopupSeasonPass::RefreshProgress_Anim() {
    gauge_->RefreshProgress_Anim(ShownSeason());
}

// Position 1 is the top of the list, so step 5 of 20 gives 0.75. An empty list returns early, as
// it would mean dividing by zero. The layout is arranged first so that the scroll applies to the
// rows as they now stand.
void PopupSeasonPass::MoveStep(int step) {
    if (li_SeasonContent.empty()) return;
    GetNode()->Arrange();
    sc_Season->SetVerticalPosition(1 - static_cast<float>(step) / static_cast<float>(li_SeasonContent.size()));
}

void PopupSeasonPass::MoveCurrentStep() {
    MoveStep(ShownSeason().step);
}

// Passing false means that a tap on the tab leaves the previous season and returns to the current
// one.
void PopupSeasonPass::OnClick_SeasonPass() {
    PlayTouchSound();
    RefreshSeasonPath(false);
    MoveCurrentStep();
}

void PopupSeasonPass::OnClick_Mission() {
    PlayTouchSound();
    RefreshMission(true);
}

// Passing true keeps the choice just made; if there is no previous season, the refresh falls back
// to the current one.
void PopupSeasonPass::OnClick_ChangeSeason() {
    type = type == Type::SeasonPass_Before ? Type::SeasonPass : Type::SeasonPass_Before;
    RefreshSeasonPath(true);
}

void PopupSeasonPass::OnClick_Skip() {
    PlayTouchSound();
    const SeasonData& season = ShownSeason();
    // With 70 points now and the next step at 100, the text names 30.
    const int missing = season.GetCurrentNextPoint(false) - season.GetCurrentPoint(false);
    PopupProductBuy::Instance().Show(Goods::Ruby, SkipCost(), LanguageCsv::GetString("SEASONPASS_SKIP", missing), [] {
        // The balance and the price are read when the callback runs, not when the popup opens, so
        // a change in between is taken into account.
        if (GoodsManager::Get(Goods::Ruby) < SkipCost()) return ShowWarning("LACK_RUBY");
        NetSeasonSkip::Request();
    });
}

// Without a chest to claim, the tap does nothing. The flag tells the server which season the chest
// belongs to.
void PopupSeasonPass::OnClick_LastReward() {
    if (ShownSeason().GetLastRewardCount(false) <= 0) return;
    NetSeasonGetReward::Request(PassTrack::BonusChest, type == Type::SeasonPass_Before, go_lastReward,
                                go_lastReward->WorldPosition());
}

void PopupSeasonPass::OnClick_GoShop() {
    OnClick_Hide();
    LobbySceneManager::Instance().MoveShop(ShopTabType::Pass);
}

}  // namespace vorak
