// The season pass: the tiers of this season or the last with their rewards, and the missions that earn its points.
#pragma once

#include <vector>

#include "ui/popups/Popup.h"
#include "ui/rewards/RewardDisplay.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class CountBadge;
class DailyRewardContent;
class MissionContent;
class PassContent;
class ScrollView;
class SeasonGauge;
class Tabs;
struct SeasonData;

class PopupSeasonPass : public PopupOf<PopupSeasonPass>, public RewardTarget {
public:
    enum class Type { SeasonPass, SeasonPass_Before, Mission };

    // Asks the server first if the season has ended meanwhile.
    void Show(Type tab);
    void Del_ScaleAnimation() override;
    const Node* CounterOf(int goodsId) const override;

    // Without `showCurrentType` it goes back to the current season.
    void RefreshSeasonPath(bool showCurrentType);
    void RefreshMission(bool isRefreshProgress);
    void RefreshProgress_Anim();
    // To the tier reached.
    void MoveCurrentStep();

    Type type = Type::SeasonPass;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void ListenToAnswers();
    const SeasonData& ShownSeason() const;
    void Del_Show(Type tab);
    void RefreshTimer();
    void RefreshTitle();
    void HideGetEffects();
    void RefreshHeader();
    void RefreshLastReward();
    void RefreshDailyReward();
    void RefreshHaveReward();
    // Tier `step` at the top of the list.
    void MoveStep(int step);

    void OnClick_SeasonPass();
    void OnClick_Mission();
    void OnClick_ChangeSeason();
    void OnClick_Skip();
    void OnClick_LastReward();
    void OnClick_GoShop();

    Text* tx_Title = nullptr;
    Text* tx_RemainTime = nullptr;
    Tabs* tabs_ = nullptr;
    CountBadge* seasonBadge_ = nullptr;
    CountBadge* missionBadge_ = nullptr;
    SeasonGauge* gauge_ = nullptr;
    Node* go_ActivePass = nullptr;
    Node* go_DeactivePass = nullptr;
    Node* go_Previous = nullptr;
    Node* go_SkipBtn = nullptr;
    Text* tx_SeasonSkip = nullptr;
    Node* go_SeasonChange = nullptr;
    Text* tx_SeasonChange = nullptr;

    Node* go_Season = nullptr;
    ScrollView* sc_Season = nullptr;
    CellList<PassContent> li_SeasonContent;
    Node* go_LastLine = nullptr;
    // The rows take turns carrying them.
    Node* go_PremiumGetEffect = nullptr;
    Node* go_NormalGetEffect = nullptr;
    Node* go_lastReward = nullptr;
    Image* sp_lastReward = nullptr;
    Node* go_lastRewardBlock = nullptr;
    Node* go_lastRewardLine = nullptr;
    Text* tx_lastRewardDesc = nullptr;
    Text* tx_LastRewardCount = nullptr;

    ScrollView* sc_Mission = nullptr;
    CellList<MissionContent> li_MissionContent;
    Node* dailyMissionParent = nullptr;
    Node* seasonMissionParent = nullptr;
    Text* tx_DailyMissionRemainTime = nullptr;
    std::vector<DailyRewardContent*> li_DailyReward;
};

}  // namespace vorak
