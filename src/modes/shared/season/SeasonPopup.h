// The base of the tower's and the hall's lobby popups: the season's countdown, the rank rewards and the paid entry.
// The template is an "Arena/SeasonWindow".
#pragma once

#include <string>

#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/shared/season/EntryGoodsLine.h"
#include "modes/shared/season/PopupArenaRankReward.h"
#include "modes/shared/season/SeasonMode.h"
#include "player/TimeManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/popups/Popup.h"

namespace vorak {

// `StartEndpoint` is the request that pays for a run.
template <class Self, SeasonMode::Type kType, class StartEndpoint>
class SeasonPopup : public PopupOf<Self> {
public:
    void Show() override {
        Popup::Show();
        this->CancelInvoke();
        this->InvokeRepeating(0, 1, [this] { RefreshTimer(); });
        Refresh();
        RefreshTimer();
    }

    void Hide() override {
        Popup::Hide();
        closed.Emit();
    }

    virtual void Refresh() = 0;

    virtual void RefreshTimer() {
        tx_Timer->SetText(SubUtil::GetRemainTimeString(Mode().season.endTime, true));
        entryGoods->Refresh();
    }

    void OnClick_Enter() {
        PlayTouchSound();
        if (Mode().HasEnded() || !entryGoods->CheckCanPay()) return;
        StartEndpoint::Request(this->WhileAlive([this] {
            Popup::Hide();
            Mode().LoadBattle();
        }));
    }

    void OnClick_RankReward() {
        PlayTouchSound();
        PopupArenaRankReward::Instance().Show(kType);
    }

    // It was closed without a run, and the arena page is in view again.
    static inline Signal<> closed;

protected:
    static const SeasonMode& Mode() { return SeasonMode::Of(kType); }

    void Awake() override {
        tx_Timer = this->template Bind<Text>("tx_Timer");
        entryGoods = this->template Bind<EntryGoodsLine>("EntryGoods");
        myRankingReward = this->template Bind<ArenaRankRewardContent>("myRankingReward");
        tx_RewardNone = this->template Bind<Text>("tx_RewardNone");
        this->OnClick("Enter", &SeasonPopup::OnClick_Enter);
        this->OnClick("RankReward", &SeasonPopup::OnClick_RankReward);
    }

    // From Init: writes the entry button, and keeps the goods up to date across the daily reset.
    void InitEntry(const std::string& textKey) {
        this->template Bind<Text>("Enter/Label")
            ->SetText(LanguageCsv::GetString(textKey) + "  " + entryGoods->GetPriceText());
        TimeManager::Instance().AddDailyChange(this, [this] { entryGoods->Refresh(); });
    }

    void ShowMyReward(const ArenaRewardData& tier) {
        myRankingReward->SetData(tier);
        tx_RewardNone->SetText("");
    }

    void ShowNoReward(const std::string& reasonKey) {
        myRankingReward->SetNoneRank();
        tx_RewardNone->SetText(LanguageCsv::GetString(reasonKey));
    }

private:
    Text* tx_Timer = nullptr;
    EntryGoodsLine* entryGoods = nullptr;
    ArenaRankRewardContent* myRankingReward = nullptr;
    Text* tx_RewardNone = nullptr;
};

}  // namespace vorak
