/*
 * Draws the home page from the state the player managers share, and turns its buttons into popups
 * or requests. Awake binds the widgets and subscribes to the stores, Init fills the page, and
 * after that a change signal redraws just the section it concerns. The refresh methods read the
 * managers afresh, so they can be repeated freely. The season bar can also be animated, from the
 * stored previous values to the present ones.
 */
#include "lobby/home/MainUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/arena/PopupGuide.h"
#include "lobby/events/PopupEvent.h"
#include "lobby/notices/PopupNoticeBanner.h"
#include "lobby/pass/PopupSeasonPass.h"
#include "lobby/quests/PopupQuest.h"
#include "lobby/quests/PopupRuneQuest.h"
#include "lobby/squad/DeckPreset.h"
#include "modes/explore/PopupStageRanking.h"
#include "modes/explore/PopupWorldMap.h"
#include "modes/pvp/PopupSurvival.h"
#include "modes/pvp/PvPRankIcon.h"
#include "net/AnswerEvents.h"
#include "net/endpoints/PvPEndpoints.h"
#include "net/endpoints/ShopEndpoints.h"
#include "player/DungeonManager.h"
#include "player/EventManager.h"
#include "player/GoodsManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/QuestManager.h"
#include "player/RewardManager.h"
#include "player/SeasonManager.h"
#include "player/ShopManager.h"
#include "player/TimeManager.h"
#include "services/AdManager.h"
#include "tables/GlobalCsv.h"
#include "tables/pvp/PvPRankCsv.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/ThemeCsv.h"
#include "ui/PublicFunction.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"
#include "ui/character/PlayerCharacter.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupRefill.h"
#include "ui/widgets/Behaviours.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// The value of maxTrophy in the top rank, which has no upper bound to measure progress against.
constexpr int kLastRank = -1;

// Counts the stage reached, not the last one cleared. With PVP_OPEN_STAGE at 21, a latest stage of
// 21 opens the mode and 20 does not.
bool IsSurvivalOpen() {
    return PlayerManager::playerData.latestStageId_Normal >= GlobalCsv::GetInt("PVP_OPEN_STAGE");
}

// Needs both enough wins and a reward not yet taken today. With a bonus count of 3, a player with
// 3 wins and hasReward set can claim, while 5 wins without hasReward cannot. The highlight and the
// tap share this test, so they agree.
bool CanClaimDailyWin() {
    const PlayerSurvivalDailyData& today = PlayerManager::playerSurvivalDailyData;
    return today.hasReward && today.winCount >= GlobalCsv::GetInt("PVP_WIN_BONUS_COUNT");
}

// Draws a "Lobby/RefillMeter".
void ShowMeter(const Node& meter, int goodsId, int max, int recoverTs) {
    const int amount = GoodsManager::Get(goodsId);
    meter.Require<Text>("Amount")->SetText(
        fmt::format("{} / {}", RewardManager::GetGoodsIconValue(goodsId, amount), max));
    // At 12 of 30 the buy button and the recovery countdown both show; at 30 or above both are
    // hidden.
    meter.Require("Buy")->SetActive(amount < max);
    auto* timer = meter.Require<Text>("Timer");
    timer->SetActive(amount < max);
    timer->SetText(SubUtil::GetRemainTimeString(recoverTs, false));
}

template <class Quests>
int CountClaimable(const Quests& quests) {
    return static_cast<int>(
        std::ranges::count_if(quests, [](const auto& quest) { return quest->state == QuestState::Reward; }));
}

}  // namespace

VORAK_COMPONENT(MainUI);

void MainUI::Awake() {
    deckPreset = Bind<DeckPreset>("deckPreset");
    // With 3 children under Models this binds Slot0/Model to Slot2/Model, so the slots must be
    // numbered from 0 without gaps.
    for (int slot = 0; slot < Bind("Models")->ChildCount(); ++slot)
        li_Model.push_back(Bind<PlayerCharacter>(fmt::format("Slot{}/Model", slot)));

    tx_Tier = Bind<Text>("tx_Tier");
    sl_SeasonProgress = Bind<UISlider>("sl_SeasonProgress");
    go_PointEffect = Bind("go_PointEffect");
    go_GetRewardSpine = Bind("go_GetRewardSpine");

    tr_Dungeon = Bind("Explore");
    tx_LastRegion = Bind<Text>("tx_LastRegion");
    staminaMeter_ = Bind("Stamina");
    ticketMeter_ = Bind("Ticket");

    rankIcon = Bind<PvPRankIcon>("rankIcon");
    sl_RankProgress = Bind<UISlider>("sl_RankProgress");
    sp_TopTrophyProgress = Bind<Image>("sl_RankProgress/Filled_Anim");
    sp_NextRewardIcon = Bind<Image>("sp_NextRewardIcon");
    go_SurvivalOpen = Bind("go_SurvivalOpen");
    tx_SurvivalOpenStage = Bind<Text>("tx_SurvivalOpenStage");
    sl_DailyWinBonus = Bind<UISlider>("sl_DailyWinBonus");
    tx_Survival_DailyWinReward = Bind<Text>("DailyWin/Reward");
    sp_Survival_DailyWinRewardBG = Bind<Image>("DailyWin/Claimable");

    missionBadge_ = Bind<CountBadge>("Mission/Badge");
    eventBadge_ = Bind<CountBadge>("Event/Badge");
    levelPassBadge_ = Bind<CountBadge>("LevelPass/Badge");
    survivalBadge_ = Bind<CountBadge>("Survival/Badge");
    questBadge_ = Bind<CountBadge>("tr_Quest/Badge");
    runeQuestBadge_ = Bind<CountBadge>("RuneQuest/Badge");

    go_NewUserPackage = Bind("NewUserPackage");
    tx_NewUserPackageTimer = Bind<Text>("NewUserPackage/Label");

    // Signals are connected after the binding, because their handlers dereference the widgets
    // bound above.
    BindButtons();
    ListenToStores();
}

void MainUI::BindButtons() {
    OnClick("SeasonPass", &MainUI::OnClick_SeasonPass);
    OnClick("Mission", &MainUI::OnClick_Mission);
    OnClick("Event", &MainUI::OnClick_Event);
    OnClick("LevelPass", &MainUI::OnClick_LevelUpEvent);
    OnClick("Explore", &MainUI::OnClick_Dungeon);
    OnClick("Survival", &MainUI::OnClick_Survival);
    OnClick("Stamina/Buy", &MainUI::OnClick_StaminaRefill);
    OnClick("Ticket/Buy", &MainUI::OnClick_TicketRefill);
    OnClick("DailyWin", &MainUI::OnClick_GetDailyWin);
    OnClick("Ranking", &MainUI::OnClick_RankInfo);
    OnClick("tr_Quest", &MainUI::OnClick_Quest);
    OnClick("RuneQuest", &MainUI::OnClick_RuneQuest);
    OnClick("NewUserPackage", &MainUI::OnClick_NewUserPackage);
}

void MainUI::ListenToStores() {
    Listen(PlayerManager::squadChanged, [this] { RefreshCharacter(); });
    Listen(QuestManager::questsChanged, [this] { RefreshQuestCount(); });
    Listen(QuestManager::runeQuestsChanged, [this] { RefreshRuneQuestCount(); });
    Listen(EventManager::changed, [this] { RefreshEventCount(); });
    Listen(AnswerEvents::entryGoodsArrived, [this] { RefreshStamina(); });
    Listen(AnswerEvents::seasonPassChanged, [this] { RefreshSeasonPass(); });
    Listen(NetSurvivalGetReward::succeeded, [this] { RefreshSurvival(); });
    Listen(NetSurvivalGetDailyReward::succeeded, [this] { RefreshDailyWin(); });
    // Redraws nothing here: buying the level pass first brings the lobby to its main page, then
    // opens the event popup on that pass.
    Listen(NetMarketBuy::levelPassBought, [] {
        LobbySceneManager::Instance().MoveMain();
        PopupEvent::Instance().Show(EventManager::Type::LevelUp);
    });
    Listen(NetMarketBuy::newUserPackageBought, [this] { RefreshNewUserPackage(); });
}

void MainUI::Init() {
    tx_Survival_DailyWinReward->SetText(
        RewardManager::GetGoodsIconValue(Goods::Ruby, GlobalCsv::GetInt("PVP_WIN_BONUS_RUBY")));
    TimeManager::Instance().AddDailyChange(this, [this] { RefreshDailyWin(); });
    RefreshSeasonPass();
    RefreshExplore();
    RefreshSurvival();
    RefreshCharacter();
    RefreshEventCount();
    RefreshQuestCount();
    RefreshRuneQuestCount();
    RefreshNewUserPackage();
}

// Covers the parts that depend on the clock: the two recovery countdowns, the daily reset and the
// package's expiry. The other sections wait for their signals.
void MainUI::RefreshTimer() {
    RefreshStamina();
    RefreshTicket();
    RefreshDailyWin();
    RefreshNewUserPackage();
}

void MainUI::ShowSeasonProgress(int step, int point, int nextPoint) {
    // Steps count from 0 but are shown from 1, so step 4 reads as 5.
    tx_Tier->SetText(std::to_string(step + 1));
    sl_SeasonProgress->ShowProgress(point, nextPoint);
}

// Draws the present state at once. The animation also ends here, so its last frame gives way to
// the current values and the reward effect is brought up to date.
void MainUI::RefreshSeasonPass() {
    const SeasonData& season = SeasonManager::seasonData;
    missionBadge_->SetCount(MissionManager::GetMissionRewardCount());
    ShowSeasonProgress(season.step, season.point, season.GetCurrentNextPoint(false));
    go_GetRewardSpine->SetActive(SeasonManager::GetSeasonRewardCount() > 0);
}

// Passing true asks the season data for its earlier figures, so the points and their limit belong
// to the same step as the number shown. The badge and the reward effect are left as they are.
void MainUI::ShowSeasonPassBefore() {
    const SeasonData& season = SeasonManager::seasonData;
    ShowSeasonProgress(season.step_before, season.GetCurrentPoint(true), season.GetCurrentNextPoint(true));
}

void MainUI::RefreshSeasonPassProgress_Anim() {
    const SeasonData& season = SeasonManager::seasonData;
    missionBadge_->SetCount(MissionManager::GetMissionRewardCount());
    // With step and points both unchanged there is nothing to animate, so the plain redraw is
    // enough.
    if (season.step_before == season.step && season.point_before == season.point) return RefreshSeasonPass();

    // Another gain can arrive while the bar is still running. The old routine is stopped first, or
    // two of them would write different values to the same slider.
    seasonAnimation_.Stop();
    seasonAnimation_ = StartRoutine(PublicFunction::RefreshLevelGageEffect(
        season.step_before, season.point_before, season.CalcGetPoint(), SeasonPassCsv::GetLevelTable(season.tableId),
        [this](int step, int point, int nextPoint) { ShowSeasonProgress(step, point, nextPoint); },
        [] { SoundManager::Instance().PlayEFX("snd_chr_levelUp"); }, [this] { RefreshSeasonPass(); }));
}

void MainUI::RefreshExplore() {
    const int theme = ThemeCsv::GetData_RegionType(DungeonManager::GetLastRegionType()).id;
    tx_LastRegion->SetText(LanguageCsv::GetString(fmt::format("THEME_{}", theme)));
    RefreshStamina();
}

void MainUI::RefreshStamina() {
    // The stamina limit comes from the player's level table and can change with the level, while
    // the ticket limit is one global number.
    ShowMeter(*staminaMeter_, Goods::Stamina, PlayerManager::playerData.levelTable.stamina,
              GoodsManager::staminaRecoverTs);
}

void MainUI::RefreshTicket() {
    ShowMeter(*ticketMeter_, Goods::Ticket, GlobalCsv::GetInt("PVP_TICKET_MAX"), GoodsManager::ticketRecoverTs);
}

void MainUI::RefreshSurvival() {
    go_SurvivalOpen->SetActive(!IsSurvivalOpen());
    tx_SurvivalOpenStage->SetText(LanguageCsv::GetString("HOME_OPENS_AT_STAGE", GlobalCsv::GetInt("PVP_OPEN_STAGE")));

    const PlayerSurvivalData& survival = PlayerManager::playerSurvivalData;
    const int trophy = survival.trophy;
    const auto& rank = PvPRankCsv::GetCurrentRankData(trophy);
    rankIcon->SetRank(trophy);
    sl_RankProgress->SetText(std::to_string(trophy));
    sp_NextRewardIcon->SetActive(rank.maxTrophy != kLastRank);
    // The last rank has nothing to climb towards, so the bar is drawn full and no span is built
    // from the -1 marker.
    if (rank.maxTrophy == kLastRank) {
        sl_RankProgress->SetFillAmount(1, 1);
    } else {
        // Progress is measured within the rank, not from zero. For a rank from 200 to 300, 250
        // trophies fill 50 of 100, and a best of 280 sets the second bar to 0.8.
        const auto span = static_cast<float>(rank.maxTrophy - rank.minTrophy);
        sl_RankProgress->SetFillAmount(static_cast<float>(trophy - rank.minTrophy), span);
        sp_TopTrophyProgress->SetFillAmount(static_cast<float>(survival.topTrophy - rank.minTrophy) / span);
        RewardDisplay::SetRewardIcon(PvPRankCsv::GetData(rank.id + 1).gachaId, sp_NextRewardIcon, nullptr);
    }

    // Rewards follow the best trophy count, so falling back a rank takes none away. With the best
    // rank at id 4 and lastReward at 3, the badge shows 4 + 1 - 3 = 2. A negative result counts as
    // 0.
    const int unclaimed = PvPRankCsv::GetCurrentRankData(survival.topTrophy).id + 1 - survival.lastReward;
    survivalBadge_->SetCount(std::max(unclaimed, 0));
    RefreshTicket();
    RefreshDailyWin();
}

void MainUI::RefreshDailyWin() {
    const PlayerSurvivalDailyData& today = PlayerManager::playerSurvivalDailyData;
    sp_Survival_DailyWinRewardBG->SetEnabled(CanClaimDailyWin());
    // While today's reward is untaken the bar counts wins towards it. Afterwards it is empty, and
    // its text gives the time left until the daily reset.
    if (today.hasReward) {
        const int wins = today.winCount;
        sl_DailyWinBonus->SetFillAmount(static_cast<float>(wins), GlobalCsv::GetFloat("PVP_WIN_BONUS_COUNT"));
        sl_DailyWinBonus->SetText(fmt::format("{} {}", wins, LanguageCsv::GetString("WINCOUNT")));
    } else {
        sl_DailyWinBonus->SetFillAmount(0, 1);
        sl_DailyWinBonus->SetText(SubUtil::GetRemainTimeString(PlayerManager::timeInfo.dailyEndTs, false));
    }
}

void MainUI::RefreshCharacter() {
    const CharacterList squad = PlayerManager::GetSelectCharacter();
    // Slots beyond the squad are switched off and skipped before squad[slot] is read, which would
    // be out of range. With 3 characters and 4 models, the fourth is just hidden.
    for (std::size_t slot = 0; slot < li_Model.size(); ++slot) {
        PlayerCharacter& model = *li_Model[slot];
        model.SetActive(slot < squad.size());
        if (slot >= squad.size()) continue;
        model.Init(squad[slot]->tableData, squad[slot]);
        model.Ready();
    }
    deckPreset->Refresh();
}

void MainUI::RefreshEventCount() {
    using enum EventManager::Type;
    // Level pass rewards count in the overall badge and again on their own button. With 1, 0, 1
    // and 2 rewards waiting, the badges show 4 and 2.
    int total = 0;
    for (const auto type : {RubyConsume, RubyCharge, Attendance, LevelUp})
        total += EventManager::GetEventRemainCount(type);
    eventBadge_->SetCount(total);
    levelPassBadge_->SetCount(EventManager::GetEventRemainCount(LevelUp));
}

void MainUI::RefreshQuestCount() {
    questBadge_->SetCount(CountClaimable(QuestManager::li_Quest));
}

void MainUI::RefreshRuneQuestCount() {
    runeQuestBadge_->SetCount(CountClaimable(QuestManager::li_RuneQuest));
}

void MainUI::RefreshNewUserPackage() {
    // The test is strict, so the button goes at the end time itself. RefreshTimer repeats it,
    // which closes the offer without any signal.
    go_NewUserPackage->SetActive(SubUtil::GetServerTime() < ShopManager::newUserPackageEndTs);
    tx_NewUserPackageTimer->SetText(SubUtil::GetRemainTimeString(ShopManager::newUserPackageEndTs, false));
}

void MainUI::OnClick_SeasonPass() {
    PlayTouchSound();
    PopupSeasonPass::Instance().Show(PopupSeasonPass::Type::SeasonPass);
}

void MainUI::OnClick_Mission() {
    PlayTouchSound();
    PopupSeasonPass::Instance().Show(PopupSeasonPass::Type::Mission);
}

void MainUI::OnClick_Event() {
    PlayTouchSound();
    PopupEvent::Instance().Show(EventManager::Type::RubyConsume);
}

void MainUI::OnClick_LevelUpEvent() {
    PlayTouchSound();
    PopupEvent::Instance().Show(EventManager::Type::LevelUp);
}

void MainUI::OnClick_Dungeon() {
    PlayTouchSound();
    TutorialSteps::Next(TutorialStep::Click_Explore);
    PopupWorldMap::Instance().Show();
}

void MainUI::OnClick_Survival() {
    PlayTouchSound();
    if (!IsSurvivalOpen()) {
        // The message names the stage to clear, which is one before the stage to reach: with
        // PVP_OPEN_STAGE at 21 it says 20.
        const int stageToClear = GlobalCsv::GetInt("PVP_OPEN_STAGE") - 1;
        return PopupCheck::Instance().Show(LanguageCsv::GetString("PVP_OPEN_ERROR_DESC", stageToClear), true);
    }
    // A player who has not read the guide gets it first, and the guide receives this function to
    // carry on to the mode's popup.
    const auto open = [] { PopupSurvival::Instance().Show(); };
    PopupGuide::WasRead(PopupGuide::Type::PvP) ? open() : PopupGuide::Instance().Show(PopupGuide::Type::PvP, open);
}

void MainUI::OnClick_StaminaRefill() {
    PlayTouchSound();
    // This runs after a server answer, when the page may be gone. It is wrapped once in
    // WhileAlive, and the lambdas below capture the wrapped copy instead of this.
    const Del_Void refresh = WhileAlive([this] { RefreshStamina(); });
    PopupRefill::Instance().Show(
        GlobalCsv::GetInt("STAMINA_RECOVER_FEE"), LanguageCsv::GetString("STAMINA_REFILL_DESC"),
        [refresh] { NetGoodsBuy::Request(Goods::Stamina, refresh); },
        [refresh] {
            // The refill is requested from the ad's callback and not beside this call, because
            // watching the ad is what pays for it.
            AdManager::Instance().PlayAd("StaminaRefill", AdManager::State::Rewarded,
                                         [refresh] { NetGoodsBuy_AD::Request(Goods::Stamina, refresh); });
        });
}

void MainUI::OnClick_TicketRefill() {
    PlayTouchSound();
    const Del_Void refresh = WhileAlive([this] { RefreshTicket(); });
    PopupRefill::Instance().Show(GlobalCsv::GetInt("TICKET_RECOVER_FEE"), LanguageCsv::GetString("REFILL_TICKET_DESC"),
                                 [refresh] { NetGoodsBuy::Request(Goods::Ticket, refresh); });
}

void MainUI::OnClick_GetDailyWin() {
    PlayTouchSound();
    // The highlight does not decide whether a tap arrives, so the claim is tested again before a
    // request is sent.
    if (!CanClaimDailyWin()) return;
    Node* bonus = sp_Survival_DailyWinRewardBG->GetNode();
    NetSurvivalGetDailyReward::Request(bonus, bonus->WorldPosition());
}

void MainUI::OnClick_RankInfo() {
    PlayTouchSound();
    PopupStageRanking::Instance().Show(Difficulty::Normal);
}

void MainUI::OnClick_Quest() {
    PlayTouchSound();
    LobbySceneManager::Instance().SetActiveQuestBlock(false);
    PopupQuest::Instance().Show();
}

void MainUI::OnClick_RuneQuest() {
    PlayTouchSound();
    const auto open = [] { PopupRuneQuest::Instance().Show(); };
    if (PopupGuide::WasRead(PopupGuide::Type::Rune)) return open();
    PopupGuide::Instance().Show(PopupGuide::Type::Rune, open);
}

void MainUI::OnClick_NewUserPackage() {
    PlayTouchSound();
    // Without banner data the tap ends here and no popup opens.
    if (const NoticeBannerPtr banner = NoticeBannerManager::GetNoticeBannerData(PopupNoticeBanner::kNewUserPackage))
        PopupNoticeBanner::Instance().Show(banner);
}

}  // namespace vorak
