/*
 * Lists rune quests in a daily and a weekly group, with a countdown for each group and a counter
 * for each rune. Show may first sync with the server, and Del_Show does the actual opening. A
 * successful claim rebuilds the rows, while the rune counts are reread at the separate presented
 * event.
 */
#include "lobby/quests/PopupRuneQuest.h"

#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"

namespace vorak {
namespace {

constexpr int kWeekly = 2;

}  // namespace

VORAK_COMPONENT(PopupRuneQuest);

void PopupRuneQuest::Awake() {
    for (Node* counter : Bind("Runes")->Children()) {
        li_RunePos.push_back(counter->Require("Icon"));
        li_RuneText.push_back(counter->Require<Text>("Count"));
    }
    li_Daily = {Bind("parent_daily"), "Content/RuneQuestContent"};
    li_Weekly = {Bind("parent_weekly"), "Content/RuneQuestContent"};
    tx_DailyTimer = Bind<Text>("tx_DailyTimer");
    tx_WeeklyTimer = Bind<Text>("tx_WeeklyTimer");
    Listen(NetRuneQuestGet::succeeded, [this] { Refresh(); });
    Listen(NetRuneQuestGet::presented, [this] { RefreshRunes(); });
}

void PopupRuneQuest::Show() {
    if (!QuestManager::isNeedRefresh_RuneQuest) return Del_Show();
    // The popup opens from the sync's callback, and WhileAlive ties that callback to this object's
    // lifetime.
    NetSync::Request(WhileAlive([this] { Del_Show(); }));
}

void PopupRuneQuest::Del_Show() {
    Popup::Show();
    // Drops the timer of an earlier opening; otherwise each new Show would add another one.
    CancelInvoke();
    InvokeRepeating(1, 1, [this] { RefreshTimer(); });
    RefreshRunes();
    Refresh();
}

const Node* PopupRuneQuest::CounterOf(int goodsId) const {
    // Rune ids are consecutive from RuneFire and the counters stand in the same order, so RuneFire
    // + 2 gives index 2. Ids outside the row of counters return null.
    const int index = goodsId - Goods::RuneFire;
    return index >= 0 && index < std::ssize(li_RunePos) ? li_RunePos.at(index) : nullptr;
}

void PopupRuneQuest::Refresh() {
    RefreshTimer();
    std::vector<RuneQuestPtr> daily;
    std::vector<RuneQuestPtr> weekly;
    for (const RuneQuestPtr& quest : QuestManager::li_RuneQuest)
        (quest->type == kWeekly ? weekly : daily).push_back(quest);

    const auto fill = [](RuneQuestContent& row, const RuneQuestPtr& quest) { row.SetData(*quest); };
    li_Daily.Show(daily, fill);
    li_Weekly.Show(weekly, fill);
}

void PopupRuneQuest::RefreshRunes() {
    int rune = Goods::RuneFire;
    for (Text* count : li_RuneText) count->SetText(std::to_string(GoodsManager::Get(rune++)));
}

void PopupRuneQuest::RefreshTimer() {
    tx_DailyTimer->SetText(SubUtil::GetRemainTimeString(PlayerManager::timeInfo.dailyEndTs, true));
    tx_WeeklyTimer->SetText(SubUtil::GetRemainTimeString(PlayerManager::timeInfo.weekEndTs, true));
}

}  // namespace vorak
