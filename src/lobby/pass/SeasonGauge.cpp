/*
 * Draws season progress on one slider in one of two forms: the tier being worked on, or, once the
 * last step is reached, a count of bonus chests. RefreshProgress sets a state at once, while
 * RefreshProgress_Anim starts from the earlier state, plays the gain and finishes through
 * RefreshProgress. Both draw through ShowTier and ShowBonus, which keep shownChests_ equal to the
 * chest count on screen.
 */
#include "lobby/pass/SeasonGauge.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "player/SeasonManager.h"
#include "ui/PublicFunction.h"
#include "ui/SoundManager.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

void PlayTierSound() {
    SoundManager::Instance().PlayEFX("snd_chr_levelUp");
}

}  // namespace

VORAK_COMPONENT(SeasonGauge);

void SeasonGauge::Awake() {
    sl_Progress = Bind<UISlider>("sl_Progress");
    go_ProgressStepIcon = Bind("go_ProgressStepIcon");
    tx_ProgressStep = Bind<Text>("tx_ProgressStep");
    go_ProgressLastRewardCount = Bind("go_ProgressLastRewardCount");
    tx_ProgressLastRewardCount = Bind<Text>("tx_ProgressLastRewardCount");
}

void SeasonGauge::RefreshProgress(const SeasonData& season, bool isBefore) {
    // A count still running would go on writing its own steps over the values set below, so it is
    // stopped first.
    StopAllRoutines();
    const int points = season.GetCurrentPoint(isBefore);
    const int need = season.GetCurrentNextPoint(isBefore);
    if (season.isMaxStep(isBefore)) {
        ShowBonus(season.GetLastRewardCount(isBefore), points, need);
    } else {
        ShowTier(isBefore ? season.step_before : season.step, points, need);
    }
}

void SeasonGauge::RefreshProgress_Anim(const SeasonData& season) {
    const bool hasChanged = season.step_before != season.step || season.point_before != season.point;
    if (!hasChanged || !IsLive()) return RefreshProgress(season);

    RefreshProgress(season, true);
    const auto show = [this, top = int{season.maxStep}](int step, int points, int need) {
        if (step < top) return ShowTier(step, points, need);
        // Keeps a need of zero away from the divisions below. With a need of 500, 1200 points give
        // 2 chests and 200 points; the sound plays if shownChests_ is still 1, then ShowBonus
        // stores 2, so later steps within that chest stay silent.
        if (need <= 0) return;
        if (points / need > shownChests_) PlayTierSound();
        ShowBonus(points / need, points % need, need);
    };
    // The closing callback holds its own copy of the season, because the reference may no longer
    // be valid when the count ends.
    StartRoutine(PublicFunction::RefreshLevelGageEffect(season.step_before, season.point_before, season.CalcGetPoint(),
                                                        SeasonPassCsv::GetLevelTable(season.tableId), show,
                                                        PlayTierSound, [this, season] { RefreshProgress(season); }));
}

void SeasonGauge::ShowTier(int step, int points, int need) {
    shownChests_ = 0;
    go_ProgressLastRewardCount->SetActive(false);
    go_ProgressStepIcon->SetActive(true);
    // Steps count from zero, so step 0 reads "1".
    tx_ProgressStep->SetText(std::to_string(step + 1));
    sl_Progress->ShowProgress(points, need);
}

void SeasonGauge::ShowBonus(int chests, int points, int need) {
    shownChests_ = chests;
    go_ProgressStepIcon->SetActive(false);
    go_ProgressLastRewardCount->SetActive(true);
    tx_ProgressLastRewardCount->SetText(std::to_string(chests));
    sl_Progress->ShowProgress(points, need);
}

}  // namespace vorak
