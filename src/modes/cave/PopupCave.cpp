/*
 * Shows the current cave and leads into its battle or to its reward. Refresh copies the cave's row
 * and end time from ArenaManager and sets the box and buttons by the cave's state and the tries
 * left. Entering, directly or after an ad, goes through StartCave, which checks the end time and
 * sends the request; the battle loads from that request's callback. Claiming the reward checks the
 * end time too, then the state.
 */
#include "modes/cave/PopupCave.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "modes/shared/season/SeasonMode.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "roster/CharacterContent.h"
#include "services/AdManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/popups/PopupCheck.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardContent_Arrow.h"

namespace vorak {
namespace {

int TriesLeft() {
    return GlobalCsv::GetInt("CAVE_TRYCOUNT_MAX") - ArenaManager::cave.tryCount;
}

// None means not yet cleared, so the box is locked. Play means cleared with the reward still to be
// fetched; what remains counts as rewarded.
RewardContent_Arrow::State BoxState(CaveState state) {
    using State = RewardContent_Arrow::State;
    if (state == CaveState::None) return State::Lock;
    return state == CaveState::Play ? State::CurrentReward : State::Rewarded;
}

}  // namespace

VORAK_COMPONENT(PopupCave);
VORAK_COMPONENT(PopupCaveRule);

std::string PopupCave::GetTryCountText() {
    return Format("{0} {1} / {2}", LanguageCsv::GetString("CAVE_TRYCOUNT"), TriesLeft(),
                  GlobalCsv::GetString("CAVE_TRYCOUNT_MAX"));
}

// Adds a smaller second line about the waiting reward while the state is Play.
std::string PopupCave::GetCompleteText() {
    std::string complete = LanguageCsv::GetString("COMPLETE");
    if (ArenaManager::cave.state != CaveState::Play) return complete;
    return complete + "\n<size=15>" + LanguageCsv::GetString("REWARD_NEED_GET") + "</size>";
}

void PopupCave::Awake() {
    li_Character = {Bind("Squad"), CharacterContent::kTemplate};
    tx_Timer = Bind<Text>("tx_Timer");
    go_Complete = Bind("go_Complete");
    tx_Complete = Bind<Text>("tx_Complete");
    rewardBox = Bind<RewardContent_Arrow>("Reward");
    tx_RewardName = Bind<Text>("tx_RewardName");
    go_Button = Bind("Enter");
    tx_ButtonTryCount = Bind<Text>("Enter/Label");
    go_Button_AD = Bind("EnterAd");
    go_Button_End = Bind("Finished");
    OnClick("Enter", &PopupCave::OnClick_Enter);
    OnClick("EnterAd", &PopupCave::OnClick_AD);
}

void PopupCave::Show() {
    Popup::Show();
    // Stops the timer of an earlier Show, so that reopening the popup does not leave two running.
    CancelInvoke();
    InvokeRepeating(0, 1, [this] { RefreshTimer(); });
    Refresh();
}

void PopupCave::Refresh() {
    const CaveData& cave = ArenaManager::cave;
    data = cave.tableData;
    // Kept apart from the store, so the checks here go by the cave on screen even after the store
    // has moved on to the next.
    endTs_ = cave.endTs;
    li_Character.Show(data.characters, [](CharacterContent& cell, int id) {
        cell.SetData(CharacterContent::Type::Ranking,
                     CharacterData::Make(id, GlobalCsv::GetInt("CAVE_CHARACTER_LEVEL")), false);
    });
    rewardBox->SetData(data.gachaId, [this] { OnClick_Reward(); }, RewardContent_Arrow::kPlain);
    rewardBox->SetState(BoxState(cave.state));
    tx_RewardName->SetText(LanguageCsv::GetString(Format("GACHA_{0}", data.gachaId)));
    tx_ButtonTryCount->SetText(GetTryCountText());
    tx_Complete->SetText(GetCompleteText());

    // One button shows at a time. With a maximum of 3, an uncleared cave offers Enter after 1 try
    // and the ad after 3; a cleared cave shows Finished whatever the count.
    const bool isCleared = cave.state != CaveState::None;
    go_Complete->SetActive(isCleared);
    go_Button_End->SetActive(isCleared);
    go_Button->SetActive(!isCleared && TriesLeft() > 0);
    go_Button_AD->SetActive(!isCleared && TriesLeft() <= 0);
}

void PopupCave::RefreshTimer() {
    tx_Timer->SetText(SubUtil::GetRemainTimeString(endTs_, true));
}

bool PopupCave::CloseIfEnded() {
    // The end second itself counts as over: with an end at 1000, the cave is open at 999 and
    // closed at 1000.
    if (endTs_ > SubUtil::GetServerTime()) return false;
    Hide();
    PopupCheck::Instance().Show(LanguageCsv::GetString("CAVE_END_TIME_DESC"), true, [] { NetCaveInfo::Request(); });
    return true;
}

void PopupCave::OnClick_Reward() {
    // A fetched reward makes the box inert, without even a touch sound.
    if (rewardBox->state == RewardContent_Arrow::State::Rewarded) return;
    PlayTouchSound();
    if (CloseIfEnded()) return;
    PopupProductInfo::Instance().Show(data.gachaId, WhileAlive([this] { ClaimReward(); }));
}

void PopupCave::ClaimReward() {
    // Asks the store again instead of the box, as the state may have changed while the product
    // popup was open. If the reward is fetched by then, nothing happens.
    if (ArenaManager::cave.state == CaveState::Play) {
        Hide();
        NetCaveGetReward::Request();
    } else if (ArenaManager::cave.state == CaveState::None) {
        MoveTextManager::Instance().ShowUpText_Notice(LanguageCsv::GetString("CAVE_ERROR_NEED_CLEAR"));
    }
}

void PopupCave::OnClick_Enter() {
    PlayTouchSound();
    StartCave(false);
}

void PopupCave::OnClick_AD() {
    PlayTouchSound();
    // StartCave runs from the ad's callback, so the end time is checked after the ad, during which
    // the cave may have run out.
    AdManager::Instance().PlayAd("CaveEnter", AdManager::State::Rewarded, WhileAlive([this] { StartCave(true); }));
}

void PopupCave::StartCave(bool isAd) {
    if (!CloseIfEnded()) NetCaveEnter::Request(isAd, WhileAlive([this] { EnterBattle(); }));
}

void PopupCave::EnterBattle() {
    Hide();
    LoadArenaBattle(GameMode::Cave, RegionCsv::GetData(ArenaManager::cave.tableData.regionId), SceneType::Play_Cave);
}

std::string PopupCaveRule::GetLockText() const {
    return LanguageCsv::GetString("CAVE_OPEN_ERROR_DESC", GlobalCsv::GetInt("CAVE_OPEN_LEVEL"));
}

}  // namespace vorak
