// The part of LobbySceneManager that presents, in a fixed order, what has happened since the last visit.
#include <algorithm>

#include "foundation/SubUtil.h"
#include "lobby/GoodsCounter.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/home/MainUI.h"
#include "lobby/mail/PopupPostBox.h"
#include "lobby/notices/PopupNoticeBanner.h"
#include "modes/cave/PopupCave.h"
#include "net/banners/NoticeBannerManager.h"
#include "player/DungeonManager.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/ShopManager.h"
#include "tables/GlobalCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupContentOpen.h"
#include "ui/popups/PopupManager.h"
#include "ui/rewards/PopupRewardBox.h"

namespace vorak {
namespace {

constexpr int kStageBoxId = 1;

// The lambda captures the pointer, not the text, so the name has to outlive the wait. The callers
// pass string literals, which last as long as the program.
Wait WhileOpen(const char* popupName) {
    return WaitWhile([popupName] { return PopupManager::Instance().CheckShowPopup(popupName); });
}

// Showing and waiting stay together here: the caller gets a wait to co_await. ShowBanners also
// hands this function to NoticeBannerManager as its presenter.
Wait PresentBanner(const NoticeBannerPtr& banner) {
    PopupNoticeBanner::Instance().Show(banner);
    return WhileOpen("PopupNoticeBanner");
}

}  // namespace

// Start calls this after drawing the amounts held, so only goods with a reward pending are set
// back. With 100 gold before and 150 now, the bar reads 100 until the flying gold lands and the
// count towards 150 begins.
void LobbySceneManager::ShowAmountsBeforeBattle() {
    for (const RewardData& reward : DungeonManager::li_DungeonClearReward) {
        if (reward.id == Goods::Gold) gold_->ShowAmount(GoodsManager::gold_before);
        if (reward.id == Goods::Ruby) ruby_->ShowAmount(GoodsManager::ruby_before);
        if (reward.id == Goods::Point) mainUI->ShowSeasonPassBefore();
    }
}

void LobbySceneManager::ShowAmountsAfterBattle() {
    RefreshGold();
    RefreshRuby();
    mainUI->RefreshSeasonPass();
}

// The early exits skip the reward flights, so each ends by drawing the amounts held over the
// earlier ones that Start put up. On the full path the flights or the reward box bring the
// counters up to date.
Routine LobbySceneManager::StartScene() {
    co_await SceneLoadManager::WaitForGate();
    SoundManager::Instance().PlayBGM("snd_lobby");

    if (!PlayerManager::playerData.isTutorialClear) {
        tutorialDue.Emit();
        co_return ShowAmountsAfterBattle();
    }
    if (ShowCaveResult()) co_return ShowAmountsAfterBattle();
    co_await ShowBanners();
    if (NoticeBannerManager::isClickDeeplink) co_return ShowAmountsAfterBattle();

    co_await ShowBattleRewards();
    ShowUnlockNotices();
}

bool LobbySceneManager::ShowCaveResult() {
    using Check = DungeonManager::CaveRewardCheck;
    // Taking the state also resets it, so one cave result is presented once and not again on the
    // next visit.
    const Check state = std::exchange(DungeonManager::isCaveClearState, Check::None);
    if (state == Check::OpenPost) PopupPostBox::Instance().Show();
    if (state == Check::OpenCave) PopupCave::Instance().Show();
    return state != Check::None;
}

Routine LobbySceneManager::ShowBanners() {
    if (SubUtil::GetServerTime() < ShopManager::newUserPackageEndTs) {
        // The package may be missing or not due today, so both are checked. It is awaited before
        // the other banners begin.
        const NoticeBannerPtr package = NoticeBannerManager::GetNoticeBannerData(PopupNoticeBanner::kNewUserPackage);
        if (package && package->isShowToday) co_await PresentBanner(package);
    }
    co_await NoticeBannerManager::ShowNoticeBanner(PresentBanner);
}

Routine LobbySceneManager::ShowBattleRewards() {
    constexpr Vec2 kMiddle{};
    std::vector<RewardData> characters;
    // The list is emptied as it is taken, so a later visit does not present the same rewards
    // again. Flights start without being awaited, while characters are gathered for one shared
    // box.
    for (const RewardData& reward : std::exchange(DungeonManager::li_DungeonClearReward, {})) {
        if (reward.id == Goods::Gold) {
            FlyGoods(reward, kMiddle, tr_Gold->WorldPosition(), WhileAlive([this] { RefreshGold_Anim(); }));
        } else if (reward.id == Goods::Ruby) {
            FlyGoods(reward, kMiddle, tr_Ruby->WorldPosition(), WhileAlive([this] { RefreshRuby_Anim(); }));
        } else if (reward.id == Goods::Point) {
            FlyGoods(reward, kMiddle, mainUI->go_PointEffect->WorldPosition(),
                     WhileAlive([this] { mainUI->RefreshSeasonPassProgress_Anim(); }));
        } else if (reward.type == RewardType::Character) {
            characters.push_back(reward);
        }
    }
    if (characters.empty()) co_return;

    // Opening the box puts away the flying goods, so their counters never hear of them.
    OpenRewardBox(kStageBoxId, characters, WhileAlive([this] { ShowAmountsAfterBattle(); }));
    co_await WhileOpen("PopupRewardBox");
    // The result popup may not be up at the moment the box closes. Without this pause the next
    // wait could find it missing and end at once.
    co_await WaitSeconds(0.1f);
    co_await WhileOpen("PopupRewardBoxResult");
}

// Both notices can come on one visit, as the two checks are independent. Equalling a threshold is
// enough to reach it.
void LobbySceneManager::ShowUnlockNotices() {
    using Type = PopupContentOpen::Type;
    if (PlayerManager::playerData.latestStageId_Normal >= GlobalCsv::GetInt("PVP_OPEN_STAGE") &&
        !PopupContentOpen::WasShown(Type::Survival)) {
        PopupContentOpen::Instance().Show_Survival();
    }
    if (PlayerManager::playerSurvivalData.topTrophy >= GlobalCsv::GetInt("BATTLEFIELD_NEED_TROPHY") &&
        !PopupContentOpen::WasShown(Type::Battlefield)) {
        PopupContentOpen::Instance().Show_Battlefield();
        MoveArena();
    }
}

}  // namespace vorak
