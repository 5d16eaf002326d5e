/*
 * Plays interstitial and rewarded ads and turns the platform's ad events into game actions. Init
 * must run first, since it reads the unit ids, starts listening and loads one ad of each kind.
 * PlayAd stores the position and the callback and shows the ad; what follows comes as events,
 * sorted by unit id. When an ad closes, the next one is loaded and ReturnToGame undoes the spinner
 * and the mute before any callback runs.
 */
#include "services/AdManager.h"

#include "foundation/Format.h"
#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/mobile/Mobile.h"
#include "services/Warnings.h"
#include "tables/GlobalCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SoundManager.h"
#include "ui/popups/PopupLoading.h"

namespace vorak {
namespace {

// Ties a position to its counter in the preferences and to the table constant that caps it. A
// position without a row here has no daily limit.
struct DailyLimit {
    std::string_view position;
    const char* counter;
    const char* constant;
};
constexpr DailyLimit kDailyLimits[] = {
    {"StaminaRefill", "AD_Daily_Stamina", "AD_DAILY_LIMIT_STAMINA"},
    {"TowerAddGoldKey", "AD_Daily_GoldKey", "AD_DAILY_LIMIT_GOLDKEY"},
};

// False when the position has had its views for today.
bool CountView(const std::string& position) {
    const std::string today = Format("{0:yyyy-MM-dd}", SubUtil::ConvertUtcToLocal(SubUtil::GetCurrentUnixTime()));
    // The first request on a new local date clears every counter, not just that of the position
    // asked for. The date is stored with them, so later requests that day keep their counts.
    if (Preferences::GetString("AD_Daily_Time") != today) {
        for (const DailyLimit& limit : kDailyLimits) Preferences::SetInt(limit.counter, 0);
        Preferences::SetString("AD_Daily_Time", today);
    }
    const auto* limit = std::ranges::find(kDailyLimits, position, &DailyLimit::position);
    if (limit == std::end(kDailyLimits)) return true;
    const int views = Preferences::GetInt(limit->counter);
    // With a limit of 3, stored counts of 0, 1 and 2 pass and leave 3, and the fourth request is
    // refused.
    if (views >= GlobalCsv::GetInt(limit->constant)) return false;
    Preferences::SetInt(limit->counter, views + 1);
    return true;
}

}  // namespace

void AdManager::Init() {
    // exchange returns the old value, so a second call leaves here. Otherwise each event would be
    // handled twice.
    if (std::exchange(isInit, true)) return;
    interstitialAdUnitId = Settings::GetString("ads.interstitialUnit");
    rewardedAdUnitId = Settings::GetString("ads.rewardedUnit");
    Mobile::advertisements.Initialize(Settings::GetString("ads.sdkKey"));
    Listen(Mobile::advertisements.happened, [this](const std::string& unit, AdEvent event) {
        if (event == AdEvent::Loaded) retryAttempt = 0;
        unit == rewardedAdUnitId ? OnRewardedEvent(event) : OnInterstitialEvent(event);
    });
    // The loads come after Listen, so that their events find a handler.
    LoadInterstitial();
    LoadRewardedAd();
}

void AdManager::PlayAd(const std::string& name, State state, Del_Void onReward) {
    adName = name;
    if (!CheckNetwork()) return;
    if (!CountView(name)) return ShowWarning("ERROR_AD_NOT_READY");
    del = std::move(onReward);

    const bool isRewarded = state == State::Rewarded;
    const std::string& unit = isRewarded ? rewardedAdUnitId : interstitialAdUnitId;
    // An ad that is not ready is requested for a later call, and this call ends without muting the
    // game or showing the spinner.
    if (!Mobile::advertisements.IsReady(unit)) {
        if (isRewarded) ShowWarning("ERROR_AD_NOT_READY");
        return Mobile::advertisements.Load(unit);
    }
    PopupLoading::Instance().Show();
    ToggleSound(false);
    // Cleared for each showing, so that a reward earned in an earlier ad does not count for this
    // one.
    isWatch = false;
    if (isRewarded) LogAnalyticsEvent("RewardAdStart", {{"AdPosition", adName}});
    Mobile::advertisements.Show(unit);
}

bool AdManager::isReadyInterstitial() const {
    return Mobile::advertisements.IsReady(interstitialAdUnitId);
}

void AdManager::LoadInterstitial() const {
    Mobile::advertisements.Load(interstitialAdUnitId);
}

void AdManager::LoadRewardedAd() const {
    Mobile::advertisements.Load(rewardedAdUnitId);
}

void AdManager::OnInterstitialEvent(AdEvent event) {
    switch (event) {
        case AdEvent::LoadFailed:
            // Existing may give null, so the spinner is hidden only where there is one and it is
            // active.
            if (auto* spinner = PopupLoading::Existing(); spinner && spinner->IsActive()) spinner->Hide();
            RetryLater(&AdManager::LoadInterstitial);
            break;
        case AdEvent::DisplayFailed:
            LoadInterstitial();
            ReturnToGame();
            break;
        case AdEvent::Hidden:
            LoadInterstitial();
            EndAd();
            break;
        default: break;
    }
}

void AdManager::OnRewardedEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: break;
        case AdEvent::LoadFailed: RetryLater(&AdManager::LoadRewardedAd); break;
        case AdEvent::Displayed: Log::Info("Rewarded ad displayed"); break;
        case AdEvent::Clicked: Log::Info("Rewarded ad clicked"); break;
        // Only notes the reward. The callback waits for Hidden, when the ad has left the screen.
        case AdEvent::Rewarded: isWatch = true; break;
        case AdEvent::DisplayFailed:
            LoadRewardedAd();
            ShowWarning("ERROR_AD_NOT_READY");
            ReturnToGame();
            break;
        case AdEvent::Hidden:
            LoadRewardedAd();
            if (isWatch) return EndAd();
            ReturnToGame();
            ShowWarning("ERROR_AD_REWARD_SKIP");
            break;
    }
}

// The wait doubles with each failure in a row: 2, 4, then 8. The counter goes up before it is
// used, so the first wait is 2 and not 1.
void AdManager::RetryLater(void (AdManager::*load)() const) {
    Invoke(std::exp2(static_cast<float>(++retryAttempt)), [this, load] { (this->*load)(); });
}

void AdManager::EndAd() {
    ReturnToGame();
    LogAnalyticsEvent("RewardAdEnd", {{"AdPosition", adName}});
    // Runs a copy, because the callback may call PlayAd, which replaces del while the old one is
    // still running.
    if (const Del_Void onReward = del) onReward();
}

void AdManager::ReturnToGame() {
    PopupLoading::Instance().Hide();
    ToggleSound(true);
}

void AdManager::ToggleSound(bool isOn) {
    SoundManager& sound = SoundManager::Instance();
    // The volumes come back from the player's options, so nothing has to be remembered when
    // muting.
    if (isOn) return sound.ApplyOptions();
    sound.SetVolume_BGM(0);
    sound.SetVolume_EFX(0);
}

}  // namespace vorak
