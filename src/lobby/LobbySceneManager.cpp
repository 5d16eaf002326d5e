/*
 * Runs the lobby screen: it binds the top bar and the pages, draws the player's level, name and
 * goods, and moves between pages. Awake only binds and listens; Start then initialises the pages,
 * draws the first values and launches the arrival routine. Page changes go through the pager,
 * whose event brings the icons and the page in view up to date. Goods are drawn either at once or
 * as a count from the amount kept in GoodsManager. Reward popups reach the top bar through the
 * RewardStage overrides at the end.
 */
#include "lobby/LobbySceneManager.h"

#include <fmt/format.h>

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "lobby/GoodsCounter.h"
#include "lobby/LobbyIcon.h"
#include "lobby/account/PopupLobbyMenu.h"
#include "lobby/account/PopupUserInfo.h"
#include "lobby/home/MainUI.h"
#include "net/AnswerEvents.h"
#include "player/DungeonManager.h"
#include "player/GoodsManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/PostManager.h"
#include "player/TimeManager.h"
#include "services/IAPManager.h"
#include "services/Warnings.h"
#include "tables/CsvManager.h"
#include "ui/PublicFunction.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/rewards/PopupRewardBox.h"
#include "ui/widgets/Gauges.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace vorak {

VORAK_COMPONENT(LobbySceneManager);
VORAK_COMPONENT(LobbyPage);

void LobbySceneManager::Awake() {
    SceneLoadManager::SetCurrentScene(SceneType::Lobby);
    BindTopBar();
    BindPages();

    go_QuestFocus = Bind("go_QuestFocus");
    // The quest button belongs to the home page, so this needs mainUI from BindPages. Its parent
    // and position are recorded before anything moves it, for SetActiveQuestBlock to restore.
    tr_Quest = mainUI->GetNode()->Require("tr_Quest");
    tr_QuestOrigion = tr_Quest->Parent();
    questOrigionPos = tr_Quest->AnchoredPosition();

    Listen(TimeManager::contentEnded, [](const ContentEnd& end) {
        // The end of a content matters here only while its own popup is open; otherwise the player
        // is left undisturbed. Everything is hidden before the warning, so that AllHide does not
        // come after it.
        if (!PopupManager::Instance().CheckShowPopup(end.popupName)) return;
        PopupManager::Instance().AllHide();
        ShowWarning(end.textKey);
    });
}

void LobbySceneManager::BindTopBar() {
    tx_Name = Bind<Text>("TopBar/tx_Name");
    tx_Level = Bind<Text>("TopBar/tx_Level");
    sl_Level = Bind<UISlider>("TopBar/sl_Level");
    gold_ = Bind<GoodsCounter>("TopBar/Gold");
    ruby_ = Bind<GoodsCounter>("TopBar/Ruby");
    tr_Gold = Bind("TopBar/Gold/Icon");
    tr_Ruby = Bind("TopBar/Ruby/Icon");
    tr_Option = Bind("TopBar/Menu");
    go_PostHave = Bind("TopBar/go_PostHave");

    OnClick("TopBar/Menu", &LobbySceneManager::OnClick_Menu);
    OnClick("TopBar/Info", &LobbySceneManager::OnClick_Info);
    OnClick("TopBar/Gold", [this] { OnClick_Goods(ShopTabType::Gold); });
    OnClick("TopBar/Ruby", [this] { OnClick_Goods(ShopTabType::Ruby); });

    Listen(PostManager::changed, [this] { RefreshPostDot(); });
    Listen(AnswerEvents::goldPaid, [this] { RefreshGold(); });
    Listen(AnswerEvents::rubiesPaid, [this](bool animate) { animate ? RefreshRuby_Anim() : RefreshRuby(); });
    // Both counters run, whichever currency came in. One that did not change has the same start
    // and end if its earlier amount equals the one held.
    Listen(AnswerEvents::currenciesArrived, [this] {
        RefreshGold_Anim();
        RefreshRuby_Anim();
    });
}

void LobbySceneManager::BindPages() {
    sc_Main = Bind<ScrollRectSnap>("sc_Main");
    shopUI = Bind<LobbyPage>("ShopUI");
    squadUI = Bind<LobbyPage>("SquadUI");
    mainUI = Bind<MainUI>("MainUI");
    arenaUI = Bind<LobbyPage>("ArenaUI");
    Listen(sc_Main->scrollEndEvent, [this](int page) { SetCurrentButton(page); });

    // The icons are looked up by Page value, so their order in the template must match the enum:
    // shop, squad, main, arena, clan. A missing icon makes at() throw.
    li_BottomButton = BindChildren<LobbyIcon>("BottomBar/bottomIcon");
    tr_Squad = li_BottomButton.at(kSquad)->GetNode();
    for (const Page page : {kShop, kSquad, kMain, kArena, kClan}) {
        // A tap only sends the pager off. The icons change when scrollEndEvent reports the page,
        // so taps and swipes share one path through SetCurrentButton.
        li_BottomButton.at(page)->GetNode()->As<Button>()->SetOnClick([this, page] {
            PlayTouchSound();
            MoveTo(page);
        });
    }
}

void LobbySceneManager::Start() {
    CsvManager::CheckSeal();
    MissionManager::li_MissionProgressForSendServer.clear();
    DungeonManager::ResetStageRank();
    SetActiveQuestBlock(false);

    // The pages are initialised before SetCurrentButton, which calls OnPageShown on the home page,
    // and before the timer first reaches them.
    mainUI->Init();
    squadUI->Init();
    shopUI->Init();
    arenaUI->Init();
    // currentButtonIndex starts at -1, so this first call is never taken for a repeat and every
    // icon gets its state.
    SetCurrentButton(kMain);
    InvokeRepeating(0, 1, [this] { RefreshTimer(); });

    RefreshName();
    RefreshGold();
    RefreshRuby();
    // This has to follow the two refreshes above, which would otherwise overwrite the earlier
    // amounts with the ones held now.
    ShowAmountsBeforeBattle();
    RefreshLevel();
    RefreshPostDot();

    if (!BuildSetting::isXsollasBuild) IAPManager::Instance().Init();
    // The handle is kept because HasStarted reads it to tell whether the arrival is still being
    // presented.
    start_ = StartRoutine(StartScene());
}

void LobbySceneManager::MoveTo(Page page) {
    sc_Main->LerpToPage(page);
}

// Without a section the shop keeps its scroll position. The section is set at once, without
// waiting for the pager to get there.
void LobbySceneManager::MoveShop(int tab) {
    MoveTo(kShop);
    if (tab != kNoSection) shopUI->MoveScroll(tab);
}

void LobbySceneManager::SetCurrentButton(int index) {
    // A repeated report of the same page stops here, so OnPageShown is not run again and the icon
    // tweens do not restart.
    if (index == currentButtonIndex) return;
    currentButtonIndex = index;
    const LobbyIcon* selected = li_BottomButton.at(index);
    for (LobbyIcon* icon : li_BottomButton) icon == selected ? icon->Select() : icon->Deselect();
    // The page is found by its place among the children of Content, which must therefore follow
    // the same order as the icons. A child without a LobbyPage is passed over.
    if (auto* page = Bind("sc_Main/Content")->Child(index)->Get<LobbyPage>()) page->OnPageShown();
}

void LobbySceneManager::RefreshTimer() {
    mainUI->RefreshTimer();
    squadUI->RefreshTimer();
    shopUI->RefreshTimer();
    arenaUI->RefreshTimer();
}

void LobbySceneManager::SetActiveQuestBlock(bool isActive) {
    go_QuestFocus->SetActive(isActive);
    // The focus layer's room is as large as a page, so the same anchored position is the same spot.
    tr_Quest->SetParent(isActive ? go_QuestFocus->Require("Room") : tr_QuestOrigion, Keep::Local);
    // The position always comes from the value recorded in Awake, so repeated calls in either
    // direction cannot make the button drift.
    tr_Quest->SetAnchoredPosition(questOrigionPos);
}

void LobbySceneManager::OnClick_Menu() {
    PlayTouchSound();
    TutorialSteps::Next(TutorialStep::TouchOptionMenu);
    PopupLobbyMenu::Instance().Show();
}

void LobbySceneManager::OnClick_Info() {
    PlayTouchSound();
    PopupUserInfo::Instance().Show();
}

void LobbySceneManager::OnClick_Goods(int shopTab) {
    PlayTouchSound();
    // The popups are closed first, as one of them could otherwise stay open over the shop.
    PopupManager::Instance().AllHide();
    MoveShop(shopTab);
}

void LobbySceneManager::RefreshName() {
    const PlayerData& player = PlayerManager::playerData;
    // The name is escaped so that tags typed into it show as plain text. A player Fox with srl 42
    // reads as Fox followed by a smaller #42.
    tx_Name->SetText(
        fmt::format("{} <color=#DBBB80><size=15>#{}</size></color>", Text::Escape(player.name), player.srl));
}

void LobbySceneManager::RefreshPostDot() {
    go_PostHave->SetActive(!PostManager::GetActivePost().empty());
}

void LobbySceneManager::RefreshGold() {
    gold_->Refresh();
}

void LobbySceneManager::RefreshRuby() {
    ruby_->Refresh();
}

void LobbySceneManager::RefreshGold_Anim() {
    gold_->CountFrom(GoodsManager::gold_before);
}

void LobbySceneManager::RefreshRuby_Anim() {
    ruby_->CountFrom(GoodsManager::ruby_before);
}

void LobbySceneManager::ShowLevel(int level, int exp, int nextExp) {
    tx_Level->SetText(std::to_string(level));
    // At the top level there is no next level to measure against, so the gauge shows its maximum
    // and exp is ignored.
    if (level >= PlayerLevelCsv::MAX_LEVEL) return sl_Level->ShowMax();
    sl_Level->SetFillAmount(static_cast<float>(exp), static_cast<float>(nextExp));
    // The product is taken in 64 bits, since an exp of 30,000,000 times 100 would overflow an int.
    // The division rounds down: 50 of 150 gives 33%. A nextExp of 0 gives 0% instead of a division
    // by zero.
    sl_Level->SetText(fmt::format("{}%", nextExp > 0 ? std::int64_t{exp} * 100 / nextExp : 0));
}

void LobbySceneManager::RefreshLevel() {
    const PlayerData& player = PlayerManager::playerData;
    ShowLevel(player.level, player.exp, player.levelTable.nextExp);
}

void LobbySceneManager::RefreshLevel_Anim() {
    const PlayerData& player = PlayerManager::playerData;
    if (player.level_before == player.level && player.exp_before == player.exp) return RefreshLevel();
    // An animation already running towards the same level and exp is left alone; restarting it
    // would throw the gauge back to the beginning. A new target stops the old run and starts over
    // from the earlier values.
    if (levelAnimation_.IsRunning() && player.level == currentAnimLevel && player.exp == currentAnimExp) return;

    levelAnimation_.Stop();
    currentAnimLevel = player.level;
    currentAnimExp = player.exp;
    // Subtracting totals keeps the gain right across level-ups, where exp itself may fall. If
    // level 2 takes 100, going from 80 in level 2 to 30 in level 3 is a gain of 50.
    const int gained = PlayerLevelCsv::GetTotalExp(player.level, player.exp) -
                       PlayerLevelCsv::GetTotalExp(player.level_before, player.exp_before);
    levelAnimation_ = StartRoutine(PublicFunction::RefreshLevelGageEffect(
        player.level_before, player.exp_before, gained, PlayerLevelCsv::GetLevelTable(),
        [this](int level, int exp, int nextExp) { ShowLevel(level, exp, nextExp); },
        [] { SoundManager::Instance().PlayEFX("snd_chr_levelUp"); }, [this] { RefreshLevel(); }));
}

std::optional<Vec2> LobbySceneManager::GetRewardEffectPos(int goodsId) const {
    if (goodsId == Goods::Gold) return tr_Gold->WorldPosition();
    if (goodsId == Goods::Ruby) return tr_Ruby->WorldPosition();
    // Other goods have no counter in the top bar, so the open popups are asked and the first with
    // a counter for them wins. Popups that are not a RewardTarget cast to null and are skipped.
    // With no counter found, the caller gets nullopt.
    for (const Popup* popup : PopupManager::Instance().OpenPopups()) {
        const auto* target = dynamic_cast<const RewardTarget*>(popup);
        if (const Node* counter = target ? target->CounterOf(goodsId) : nullptr) return counter->WorldPosition();
    }
    return std::nullopt;
}

void LobbySceneManager::ShowGoodsAmounts(const std::vector<RewardData>& goods, Node* parent, Vec2 start) {
    StartRoutine(MoveTextManager::Instance().ShowGoodsText_Multi(goods, parent, start));
}

void LobbySceneManager::FlyGoods(const RewardData& goods, Vec2 start, Vec2 target, Del_Void onArrival) {
    MoveTextManager::Instance().ShowGoodsFlyingText(goods.id, goods.value, start, target, std::move(onArrival));
}

void LobbySceneManager::OpenRewardBox(int boxId, const std::vector<RewardData>& rewards, Del_Void onClose) {
    PopupRewardBox::Instance().Show(boxId, rewards, std::move(onClose));
}

}  // namespace vorak
