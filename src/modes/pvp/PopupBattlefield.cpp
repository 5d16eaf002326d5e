/*
 * Runs the battlefield lobby: the daily box bought with points, the special box earned by opening
 * others, the paid reset of the daily count and the way into matching. Each Refresh recomputes the
 * box state from the player's record and the global table and keeps it in members. The click
 * handlers, which run later, decide from those members and send the requests. Redraws then come
 * from the reward event or from a request's callback.
 */
#include "modes/pvp/PopupBattlefield.h"

#include "engine/templates/Templates.h"
#include "modes/pvp/matching/PopupPvPMatching.h"
#include "net/AnswerEvents.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/popups/PopupRefill.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardContent_Arrow.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// Returns a reference to the shared record, so each call sees its current values and nothing is
// cached here.
const PlayerBattlefieldData& Record() {
    return PlayerManager::playerBattlefieldData;
}

int DailyMaximum() {
    return GlobalCsv::GetInt("BATTLEFIELD_REWARD_MAX");
}

// A count above the limit is also treated as full, for example 6 taken when the table allows 5.
bool IsAtDailyMaximum() {
    return Record().buyCount >= DailyMaximum();
}

std::string RedIf(bool isRed, const std::string& text) {
    return isRed ? "<color=#FF0000>" + text + "</color>" : text;
}

void Notice(const std::string& text) {
    MoveTextManager::Instance().ShowUpText_Notice(text);
}

}  // namespace

VORAK_COMPONENT(PopupBattlefield);
VORAK_COMPONENT(PopupBattlefieldRule);

// The base call binds the monster panel, which Refresh uses without a null check.
void PopupBattlefield::Awake() {
    VersusLobby::Awake();
    OnClick("Match", &PopupBattlefield::OnClick_Match);
    OnClick("go_ResetCountButton", &PopupBattlefield::OnClick_Reset);
    OnClick("Rules", OnClick_MonsterInfo);
    Listen(AnswerEvents::battlefieldRewardArrived, [this] { Refresh(); });
}

void PopupBattlefield::Refresh() {
    monster->Refresh();
    RefreshDailyBox();
    RefreshSpecialBox();
}

void PopupBattlefield::RefreshDailyBox() {
    // Kept in a member because the click handler shows the contents of the same box.
    rewardID = GlobalCsv::GetInt("BATTLEFIELD_REWARD_GACHA_ID");
    auto* rewardBox = Bind<RewardContent_Arrow>("rewardBox");
    rewardBox->SetData(rewardID, [this] { OnClick_Reward(); }, RewardContent_Arrow::kPlain);
    rewardBox->SetState(RewardContent_Arrow::State::Open);

    const int point = Record().point;
    const int price = GlobalCsv::GetInt("BATTLEFIELD_REWARD_POINT");
    // 250 points at a price of 100 pay for 2 boxes. The lower bound of 1 keeps a price of 0 from
    // causing a division by zero.
    rewardCount = point / std::max(price, 1);
    // Like every badge, it is there only while there is something to take.
    Bind("go_RewardCountBadge")->SetActive(rewardCount > 0);
    Bind<Text>("tx_RewardCount")->SetText(std::to_string(rewardCount));
    Bind<Text>("tx_RewardPoint")
        ->SetText(Format(rewardCount > 0 ? "<color=#FFAE00>{0}</color> / {1}" : "{0} / {1}", point, price));

    // Turns red at the limit, and the reset button below appears under the same condition, so a
    // reset is offered only when the day's boxes are used up.
    const std::string taken = Format("( {0} / {1} )", int{Record().buyCount}, DailyMaximum());
    Bind<Text>("tx_RewardGetCount")
        ->SetText(LanguageCsv::GetString("BATTLEFIELD_DAILY_GET_REWARD_DESC") + " " + RedIf(IsAtDailyMaximum(), taken));
    Bind("go_ResetCountButton")->SetActive(IsAtDailyMaximum());
}

void PopupBattlefield::RefreshSpecialBox() {
    specialRewardID = GlobalCsv::GetInt("BATTLEFIELD_SPECAIL_REWARD_GACHA_ID");
    const int opened = Record().totalBuyCount;
    const int needed = GlobalCsv::GetInt("BATTLEFIELD_SPECAIL_REWARD_NEED_OPEN");
    // Reaching the number is enough: with 10 needed, 9 opened boxes leave it locked and 10 open
    // it. The click handler relies on this result until the next refresh.
    isCanSpecialReward = opened >= needed;

    auto* specialRewardBox = Bind<RewardContent_Arrow>("specialRewardBox");
    specialRewardBox->SetData(specialRewardID, [this] { OnClick_SpecialReward(); }, RewardContent_Arrow::kPlain);
    specialRewardBox->SetState(isCanSpecialReward ? RewardContent_Arrow::State::Open
                                                  : RewardContent_Arrow::State::Lock);
    Bind<Text>("tx_SpecialRewardDesc")->SetText(LanguageCsv::GetString("BATTLEFIELD_SPECIAL_REWARD_DESC", needed));
    auto* sl_Special = Bind<UISlider>("sl_Special");
    sl_Special->SetFillAmount(static_cast<float>(opened), static_cast<float>(needed));
    // Red marks a reached goal here, whereas the daily count above turns red at its limit.
    sl_Special->SetText(RedIf(isCanSpecialReward, Format("{0} / {1}", opened, needed)));
}

void PopupBattlefield::OnClick_Match() {
    PlayTouchSound();
    // On an expired rotation CheckRotation has already requested the new monster, so the press
    // ends here and the player has to press again.
    if (!CheckRotation()) return;
    NetBattlefieldEnter::Request(
        WhileAlive([] { PopupPvPMatching::Instance().Show(PopupPvPMatching::Mode::Battlefield); }));
}

void PopupBattlefield::OnClick_Reward() {
    PlayTouchSound();
    // The product popup opens even when the box cannot be taken, so its contents can be viewed.
    // The conditions are tested only when its action runs.
    PopupProductInfo::Instance().Show(rewardID, [this] {
        // Missing points are reported before the daily limit. The box count dates from the last
        // refresh, while the limit is read from the record at this moment.
        if (rewardCount == 0) return Notice(LanguageCsv::GetString("BATTLEFIELD_REWARD_ERROR_NEED_POINT"));
        if (IsAtDailyMaximum()) return Notice(LanguageCsv::GetString("BATTLEFIELD_REWARD_ERROR_MAX"));
        // No callback is passed; the listener from Awake redraws the popup when the reward
        // arrives.
        NetBattlefieldRewardGet::Request();
    });
}

void PopupBattlefield::OnClick_SpecialReward() {
    PlayTouchSound();
    PopupProductInfo::Instance().Show(specialRewardID, [this] {
        if (!isCanSpecialReward) return Notice(LanguageCsv::GetString("BATTLEFIELD_SPECIAL_REWARD_ERROR_NEED_COUNT"));
        NetBattlefieldSpecialRewardGet::Request();
    });
}

void PopupBattlefield::OnClick_Reset() {
    PlayTouchSound();
    const int mostResets = GlobalCsv::GetInt("BATTLEFIELD_REWARD_RESET_MAX");
    // The number of resets is limited too, and this is checked before the player is asked to pay.
    if (Record().resetCount >= mostResets) return Notice(LanguageCsv::GetString("BATTLEFIELD_RESET_ERROR", mostResets));
    // Placeholder 0 is used three times, so a maximum of 5 reads as 5 / 5 turning into 0 / 5.
    const std::string counts = Format(
        "\n\n<color=#FF0000>( {0} / {0} )</color>      →     <color=#D7D7D7>( 0 / {0} )</color>", DailyMaximum());
    PopupRefill::Instance().Show(GlobalCsv::GetInt("BATTLEFIELD_REWARD_RESET_COST"),
                                 LanguageCsv::GetString("BATTLEFIELD_REWARD_RESET_DESC") + counts,
                                 [this] { Del_ResetRewardCount(); });
}

void PopupBattlefield::Del_ResetRewardCount() {
    NetBattlefieldRewardReset::Request(WhileAlive([this] { Refresh(); }));
}

void PopupBattlefield::OnClick_MonsterInfo() {
    PlayTouchSound();
    PopupBattlefieldRule::Instance().Show(false);
}

std::string PopupBattlefieldRule::GetLockText() const {
    return LanguageCsv::GetString("BATTLEFIELD_OPEN_ERROR_DESC");
}

}  // namespace vorak
