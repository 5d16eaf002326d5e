// Advertisements: keeps one of each kind loaded, shows one on request with the game muted, and enforces the daily
// limits.
#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "foundation/Delegates.h"

namespace vorak {

enum class AdEvent;

class AdManager : public Singleton<AdManager> {
public:
    enum class State { Interstitial, Rewarded };

    void Init();
    // `name` is the position, such as "StageRetry". `onReward` runs only when the player has earned it.
    void PlayAd(const std::string& name, State state, Del_Void onReward);
    bool isReadyInterstitial() const;

protected:
    void Awake() override { GetNode()->KeepAcrossScenes(); }

private:
    void LoadInterstitial() const;
    void LoadRewardedAd() const;
    void OnInterstitialEvent(AdEvent event);
    void OnRewardedEvent(AdEvent event);
    void RetryLater(void (AdManager::*load)() const);
    void EndAd();
    static void ReturnToGame();
    static void ToggleSound(bool isOn);

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    bool isInit = false;
    bool isWatch = false;
    Del_Void del;
    std::string adName;
    // Load failures in a row, of either unit.
    int retryAttempt = 0;
};

}  // namespace vorak
