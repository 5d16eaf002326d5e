/*
 * Shows the main quest in its own panel and the sub quests as a list of rows. Refresh rebuilds
 * both from QuestManager, on opening and after each successful claim, so nothing here edits quest
 * state itself. The panel's look and its button follow the quest's state, and a tap sends the
 * claim request only in the Reward state.
 */
#include "lobby/quests/PopupQuest.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/RewardManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/rewards/RewardDisplay.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

VORAK_COMPONENT(PopupQuest);

void PopupQuest::Awake() {
    go_Main = Bind("Main");
    go_None = Bind("go_None");
    tx_MainTitle = Bind<Text>("tx_MainTitle");
    tx_MainDesc = Bind<Text>("tx_MainDesc");
    sl_Progress = Bind<UISlider>("Main/sl_Progress");
    go_Effect = Bind("go_Effect");
    tx_Get = Bind<Text>("Main/Get/Label");
    sp_Get = Bind<Image>("Main/Get");
    btn_MainButton = Bind<Button>("Main/Get");
    li_MainRewardText = BindChildren<Text>("Main/Rewards");
    go_Block = Bind("Main/go_Block");
    li_Content = {Bind("Content"), "Content/QuestContent"};
    OnClick("Main/Get", &PopupQuest::OnClick_GetReward);
    Listen(NetQuestGet::succeeded, [this] { Refresh(); });
    Listen(NetQuestGet::reviewPrompted, [this] { Hide(); });
}

void PopupQuest::Show() {
    Popup::Show();
    Refresh();
}

void PopupQuest::Refresh() {
    mainQuestData = QuestManager::GetMainQuest();
    // Without a main quest the whole panel is hidden and its widgets keep their old content, which
    // is why RefreshMainQuest runs only for a quest that exists.
    go_Main->SetActive(mainQuestData != nullptr);
    if (mainQuestData) RefreshMainQuest(*mainQuestData);
    li_Content.Show(QuestManager::GetSubQuest(), [](QuestContent& row, const QuestPtr& quest) { row.SetData(*quest); });
    go_None->SetActive(QuestManager::li_Quest.empty());
}

void PopupQuest::RefreshMainQuest(const QuestData& quest) {
    tx_MainTitle->SetText(fmt::format("{} - {}", LanguageCsv::GetString("QUEST_CHAPTER", quest.type),
                                      LanguageCsv::GetString(fmt::format("QUEST_MAIN_TITLE_{}", quest.type))));
    tx_MainDesc->SetText(LanguageCsv::GetString(fmt::format("QUEST_TYPE_{}", quest.subType), quest.tableData.value));
    sl_Progress->ShowProgress(quest.value, quest.tableData.value);

    RewardDisplay::SetRewardIcon(quest.tableData.gachaId, Bind<Image>("sp_MainBox"), nullptr);
    const std::vector<RewardData> rewards = RewardManager::GetRewardBox(quest.tableData.gachaId);
    for (std::size_t i = 0; i < li_MainRewardText.size(); ++i) {
        // Each text belongs to the reward at the same index. A slot past the end of the list, or
        // one whose reward is not goods, is hidden: with two goods rewards and three texts, the
        // third goes dark.
        const bool isGoods = i < rewards.size() && rewards[i].type == RewardType::Goods;
        li_MainRewardText[i]->SetActive(isGoods);
        if (isGoods) li_MainRewardText[i]->SetText(RewardManager::GetGoodsIconValue(rewards[i].id, rewards[i].value));
    }
    RefreshMainButton(quest.state);
}

// Three looks come from the state: Reward lights the effect and enables the button, Clear covers
// the panel and reads "COMPLETE", and None swaps the label for the lock. Every widget is set on
// each call, so nothing remains from the state shown before.
void PopupQuest::RefreshMainButton(QuestState state) {
    const bool isClaimable = state == QuestState::Reward;
    const bool isClaimed = state == QuestState::Clear;
    btn_MainButton->SetInteractable(isClaimable);
    sl_Progress->img_Filled->SetColor(SubUtil::GetHexColor(isClaimable ? "C8830C" : isClaimed ? "444444" : "9F2203"));
    go_Effect->SetActive(isClaimable);
    go_Block->SetActive(isClaimed);
    sp_Get->SetSprite(isClaimable ? "seasonpass_btn_get" : "seasonpass_btn_get_gray");
    tx_Get->SetActive(state != QuestState::None);
    tx_Get->SetText(state == QuestState::None ? "" : LanguageCsv::GetString(isClaimable ? "GET" : "COMPLETE"));
    Bind("Main/Get/Lock")->SetActive(state == QuestState::None);
}

void PopupQuest::OnClick_GetReward() {
    PlayTouchSound();
    // The state is checked again here, so a tap sends nothing unless the quest is waiting to be
    // claimed.
    if (!mainQuestData || mainQuestData->state != QuestState::Reward) return;
    NetQuestGet::Request(mainQuestData->id, nullptr, tx_Get->GetNode()->WorldPosition());
}

}  // namespace vorak
