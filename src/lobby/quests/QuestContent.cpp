/*
 * Fills the rows of both quest lists and handles their single button. SetData of each row type
 * passes its table data, text prefix and whether the task leads somewhere to QuestRow::Show, which
 * stores them and draws the row. A tap then goes by the stored state to Claim or MovePos, which
 * each row type overrides with its own request and destinations. MovePos closes the popup that
 * holds the row before it goes on.
 */
#include "lobby/quests/QuestContent.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/home/MainUI.h"
#include "lobby/quests/PopupQuest.h"
#include "lobby/quests/PopupRuneQuest.h"
#include "modes/explore/PopupWorldMap.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/RewardManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/rewards/RewardDisplay.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

VORAK_COMPONENT(QuestContent);
VORAK_COMPONENT(RuneQuestContent);

void QuestRow::Awake() {
    go_Clear = Bind("go_Clear");
    go_Block = Bind("go_Block");
    sp_Box = Bind<Image>("sp_Box");
    tx_Title = Bind<Text>("tx_Title");
    sl_Progress = Bind<UISlider>("sl_Progress");
    li_RewardText = BindChildren<Text>("Rewards");
    go_GetButton = Bind("Get");
    tx_RewardButton = Bind<Text>("Get/Label");
    sp_RewardButton = Bind<Image>("Get");
    OnClick("Get", &QuestRow::OnClick_GetReward);
}

void QuestRow::Show(const csv::Quest& quest, int value, QuestState questState, std::string_view titlePrefix,
                    bool leadsOn) {
    // The row keeps its own copy, because ShowRewards below and a later Claim or MovePos read
    // tableData instead of the argument. It must be set before ShowRewards runs.
    tableData = quest;
    state = questState;
    // Only an unfinished quest may lead on, so a finished one never navigates.
    haveMovePos = state == QuestState::None && leadsOn;
    GetNode()->SetName(fmt::format("Quest{}", quest.id));
    tx_Title->SetText(LanguageCsv::GetString(fmt::format("{}{}", titlePrefix, quest.subType), quest.value));
    // Progress can run past the goal, so it is capped for display: 12 of 10 shows as 10 of 10.
    sl_Progress->ShowProgress(std::min(value, quest.value), quest.value);
    ShowRewards();

    const bool isClaimable = state == QuestState::Reward;
    const bool isClaimed = state == QuestState::Clear;
    go_Clear->SetActive(isClaimable);
    go_Block->SetActive(isClaimed);
    // Red claims and green leads on. Gray covers both a claimed quest and an unfinished one with
    // nowhere to go; the latter still reads "MOVE", but a tap on it only plays the sound.
    sp_RewardButton->SetSprite(isClaimable ? "btn_red" : haveMovePos ? "btn_green" : "btn_gray");
    tx_RewardButton->SetText(LanguageCsv::GetString(isClaimable ? "GET" : isClaimed ? "COMPLETE" : "MOVE"));
}

// The row has a slot for every piece that a box of the tables holds, so it shows all that a claim can give; a piece
// that comes only by chance is marked.
void QuestRow::ShowRewards() const {
    RewardDisplay::SetRewardIcon(tableData.gachaId, sp_Box, nullptr);
    const auto pieces = RewardManager::GetRewardPieceFromGachaId(tableData.gachaId);
    // Piece i and row i of this grid describe the same slot. Column 1 holds the chance, where 0
    // means that the piece needs no mark; a grid with fewer than two columns has no such value, so
    // the width is checked before the read.
    const IntGrid& slots = RewardGachaCsv::GetData(tableData.gachaId).gachaValue;
    for (std::size_t i = 0; i < li_RewardText.size(); ++i) {
        const bool isGoods =
            i < pieces.size() && RewardTypeOf(pieces[i].type) == RewardType::Goods && pieces[i].max > 0;
        li_RewardText[i]->SetActive(isGoods);
        if (!isGoods) continue;
        const int slot = static_cast<int>(i);
        const bool isByChance = slots.Columns() >= 2 && slots.At(slot, 1) != 0;
        li_RewardText[i]->SetText(RewardManager::GetRewardTextFromPiece(pieces[i]) +
                                  (isByChance ? "<color=#FFAE00>?</color>" : ""));
    }
}

void QuestRow::OnClick_GetReward() {
    PlayTouchSound();
    // The button's position goes along with the claim as its start point. The state is the one
    // from the last SetData, so the row must be filled again before it shows the result of a
    // claim.
    if (state == QuestState::Reward) return Claim(go_GetButton->WorldPosition());
    if (haveMovePos) MovePos();
}

void QuestContent::SetData(const QuestData& data) {
    Show(data.tableData, data.value, data.state, "QUEST_TYPE_", true);
}

void QuestContent::Claim(Vec2 start) const {
    NetQuestGet::Request(tableData.id, nullptr, start);
}

// Sends the player to the screen for the quest's task. Hide comes first, so the popup closes even
// for a task that has no case below.
void QuestContent::MovePos() const {
    PopupQuest::Instance().Hide();
    LobbySceneManager& lobby = LobbySceneManager::Instance();
    switch (static_cast<QuestTask>(tableData.subType)) {
        using enum QuestTask;
        case ClearNormalStage:
        case ClearHardStage:
        case ClearVeryHardStage:
        // The stage and region tasks hand the quest's value to the world map, the same number that
        // fills the goal's text.
        case ClaimRegionReward: return PopupWorldMap::Instance().Show(tableData.value);
        case LevelUpCharacter:
        case AwakenCharacter: return lobby.MoveSquad();
        case BuyDailyOffer:
        case RefreshDailyOffers: return lobby.MoveShop(ShopTabType::Daily);
        case ClaimMission:
        case OpenDailyChest: return lobby.mainUI->OnClick_Mission();
        case ClaimPassReward: return lobby.mainUI->OnClick_SeasonPass();
        case PlaySurvival:
        case WinSurvival:
        case ReachTrophies:
        case ClaimWinBonus:
        case ClaimTrophyReward:
        case ReachWinStreak: return lobby.mainUI->OnClick_Survival();
        case ReachLevel: return lobby.OnClick_Info();
        case EnterTower:
        case ClearCave:
        case EnterHall:
        case ReachTowerFloor:
        case PlayBattlefield: return lobby.MoveArena();
        default: return;
    }
}

void RuneQuestContent::SetData(const RuneQuestData& data) {
    // A visit quest has no screen to go to, so its row never gets the green button.
    const bool leadsOn = static_cast<RuneQuestTask>(data.subType) != RuneQuestTask::VisitDay;
    Show(data.tableData, data.value, data.state, "RUNE_QUEST_TYPE_", leadsOn);
}

void RuneQuestContent::Claim(Vec2 start) const {
    NetRuneQuestGet::Request(tableData.id, nullptr, start);
}

// The rune tasks are a separate enum from those of QuestContent, so subType must be read as
// RuneQuestTask here; the two switches cannot be shared.
void RuneQuestContent::MovePos() const {
    PopupRuneQuest::Instance().Hide();
    LobbySceneManager& lobby = LobbySceneManager::Instance();
    switch (static_cast<RuneQuestTask>(tableData.subType)) {
        using enum RuneQuestTask;
        case EnterTower:
        case EnterCave:
        case EnterHall:
        case PlayBattlefield: return lobby.MoveArena();
        case PlaySurvival: return lobby.mainUI->OnClick_Survival();
        default: return;
    }
}

}  // namespace vorak
