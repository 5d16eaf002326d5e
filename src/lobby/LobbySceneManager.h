// The lobby: five pages between a top bar and a bar of page icons. On arrival it presents what has happened since the
// last visit.
#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {

class GoodsCounter;
class LobbyIcon;
class LobbyPage;
class MainUI;
class ScrollRectSnap;
class UISlider;

class LobbySceneManager : public Singleton<LobbySceneManager>, public RewardStage {
public:
    enum Page { kShop, kSquad, kMain, kArena, kClan };
    static constexpr int kNoSection = -1;

    // `tab` is a ShopTabType.
    void MoveShop(int tab = kNoSection);
    void MoveSquad() { MoveTo(kSquad); }
    void MoveMain() { MoveTo(kMain); }
    void MoveArena() { MoveTo(kArena); }
    void MoveClan() { MoveTo(kClan); }
    void OnClick_Info();
    int CurrentPage() const { return currentButtonIndex; }

    void RefreshName();
    void RefreshGold();
    void RefreshRuby();
    void RefreshLevel();
    // These run from the values before the last answer.
    void RefreshGold_Anim();
    void RefreshRuby_Anim();
    void RefreshLevel_Anim();

    // Lifts the home page's quest button above a layer that blocks everything else, or puts it back.
    void SetActiveQuestBlock(bool isActive);

    // The sequence of arrival has come to its end.
    bool HasStarted() const { return !start_.IsRunning(); }

    std::optional<Vec2> GetRewardEffectPos(int goodsId) const override;
    void ShowGoodsAmounts(const std::vector<RewardData>& goods, Node* parent, Vec2 start) override;
    void FlyGoods(const RewardData& goods, Vec2 start, Vec2 target, Del_Void onArrival) override;
    void OpenRewardBox(int boxId, const std::vector<RewardData>& rewards, Del_Void onClose) override;

    // A player who has not finished the tutorial has arrived. Nothing else is presented on such a visit.
    static inline Signal<> tutorialDue;

    MainUI* mainUI = nullptr;
    LobbyPage* squadUI = nullptr;
    LobbyPage* shopUI = nullptr;
    LobbyPage* arenaUI = nullptr;

    // Where flying icons land, and what the tutorial points at.
    UISlider* sl_Level = nullptr;
    Node* tr_Gold = nullptr;
    Node* tr_Ruby = nullptr;
    Node* tr_Option = nullptr;
    Node* tr_Squad = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    void BindTopBar();
    void BindPages();
    void MoveTo(Page page);
    void SetCurrentButton(int index);
    void RefreshTimer();
    void RefreshPostDot();
    void ShowLevel(int level, int exp, int nextExp);
    void OnClick_Menu();
    void OnClick_Goods(int shopTab);

    void ShowAmountsBeforeBattle();
    void ShowAmountsAfterBattle();
    Routine StartScene();
    bool ShowCaveResult();
    Routine ShowBanners();
    Routine ShowBattleRewards();
    void ShowUnlockNotices();

    ScrollRectSnap* sc_Main = nullptr;
    std::vector<LobbyIcon*> li_BottomButton;
    int currentButtonIndex = -1;

    Text* tx_Name = nullptr;
    Text* tx_Level = nullptr;
    GoodsCounter* gold_ = nullptr;
    GoodsCounter* ruby_ = nullptr;
    Node* go_PostHave = nullptr;

    Node* go_QuestFocus = nullptr;
    Node* tr_Quest = nullptr;
    Node* tr_QuestOrigion = nullptr;
    Vec2 questOrigionPos;

    RoutineHandle start_;
    RoutineHandle levelAnimation_;
    int currentAnimLevel = -1;
    int currentAnimExp = -1;
};

}  // namespace vorak
