// The lobby's home page: the squad at its campfire, the ways into battle, and what is waiting to be claimed.
#pragma once

#include <vector>

#include "lobby/LobbyPage.h"

namespace vorak {

class CountBadge;
class DeckPreset;
class Image;
class PlayerCharacter;
class PvPRankIcon;
class Text;
class UISlider;

class MainUI : public LobbyPage {
public:
    void Init() override;
    void RefreshTimer() override;

    void RefreshSeasonPass();
    // The pass as it stood before the last answer, and its run from there to the present.
    void ShowSeasonPassBefore();
    void RefreshSeasonPassProgress_Anim();

    // Quests lead the player to their goals through these.
    void OnClick_SeasonPass();
    void OnClick_Mission();
    void OnClick_Survival();

    // Where season points land.
    Node* go_PointEffect = nullptr;
    Node* tr_Dungeon = nullptr;

protected:
    void Awake() override;

private:
    void BindButtons();
    void ListenToStores();

    void ShowSeasonProgress(int step, int point, int nextPoint);
    void RefreshExplore();
    void RefreshStamina();
    void RefreshSurvival();
    void RefreshTicket();
    void RefreshDailyWin();
    void RefreshCharacter();
    void RefreshEventCount();
    void RefreshQuestCount();
    void RefreshRuneQuestCount();
    void RefreshNewUserPackage();

    void OnClick_Dungeon();
    void OnClick_StaminaRefill();
    void OnClick_TicketRefill();
    void OnClick_GetDailyWin();
    void OnClick_RankInfo();
    void OnClick_Event();
    void OnClick_LevelUpEvent();
    void OnClick_Quest();
    void OnClick_RuneQuest();
    void OnClick_NewUserPackage();

    std::vector<PlayerCharacter*> li_Model;
    DeckPreset* deckPreset = nullptr;

    Text* tx_Tier = nullptr;
    UISlider* sl_SeasonProgress = nullptr;
    Node* go_GetRewardSpine = nullptr;
    RoutineHandle seasonAnimation_;

    Text* tx_LastRegion = nullptr;
    Node* staminaMeter_ = nullptr;
    Node* ticketMeter_ = nullptr;

    PvPRankIcon* rankIcon = nullptr;
    UISlider* sl_RankProgress = nullptr;
    Image* sp_TopTrophyProgress = nullptr;
    Image* sp_NextRewardIcon = nullptr;
    Node* go_SurvivalOpen = nullptr;
    Text* tx_SurvivalOpenStage = nullptr;
    UISlider* sl_DailyWinBonus = nullptr;
    Text* tx_Survival_DailyWinReward = nullptr;
    Image* sp_Survival_DailyWinRewardBG = nullptr;

    CountBadge* missionBadge_ = nullptr;
    CountBadge* eventBadge_ = nullptr;
    CountBadge* levelPassBadge_ = nullptr;
    CountBadge* survivalBadge_ = nullptr;
    CountBadge* questBadge_ = nullptr;
    CountBadge* runeQuestBadge_ = nullptr;

    Node* go_NewUserPackage = nullptr;
    Text* tx_NewUserPackageTimer = nullptr;
};

}  // namespace vorak
