/*
 * Offers the player a handful of rolled rewards, skills or characters, and applies the one that is
 * tapped. Show keeps the wave's data and resets the re-roll count, then Refresh rolls the offer
 * ids and hands one to each StageEventContent, which works out the kind from the id. A tapped view
 * records itself in selectContent first. A box or a skill is then granted at once and the popup
 * hides, while a character opens PopupCharacterChange, whose confirmed signal hides this popup.
 * Hide logs whatever selectContent points to, and each re-roll goes back through Refresh and
 * clears it.
 */
#include "modes/shared/PopupStageEvent.h"

#include "battle/flow/IngameManager.h"
#include "battle/flow/loot/StageRewardContent.h"
#include "battle/flow/loot/StageRewardManager.h"
#include "battle/flow/loot/StageSkillContent.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "battle/units/StageSkillManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "modes/shared/StageEventRoll.h"
#include "net/endpoints/AccountEndpoints.h"
#include "player/DungeonManager.h"
#include "player/GoodsManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "roster/CharacterContent_Large.h"
#include "roster/PopupCharacterChange.h"
#include "services/AdManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/SoundManager.h"
#include "ui/TutorialSteps.h"
#include "ui/popups/PopupRefill.h"

namespace vorak {
namespace {

using EventType = PopupStageEvent::EventType;

constexpr int kFirstKeepsakeId = 7000;
constexpr int kFirstCharacterId = 9000;
constexpr float kListMargin = 12;
// How far the title's ribbon stands above the window.
constexpr float kRibbonRise = 36;

// The id ranges must not overlap, as nothing else tells the kinds apart: 6999 is a reward box,
// 7000 to 8999 are stage skills and 9000 is a character.
EventType TypeOfOffer(int id) {
    if (id < kFirstKeepsakeId) return EventType::Reward;
    if (id >= kFirstCharacterId) return EventType::Cheacter;
    // Heals and keepsakes share one range, so the skill itself has to be asked.
    return SkillManager::isStageSkill_Heal(id) ? EventType::Heal : EventType::Keepsake;
}

std::string NameOf(EventType type) {
    switch (type) {
        case EventType::Keepsake: return "Keepsake";
        case EventType::Reward: return "Reward";
        case EventType::Heal: return "Heal";
        case EventType::Cheacter: return "Cheacter";
        default: return "None";
    }
}

bool InTower() {
    return DungeonManager::mode == GameMode::Tower;
}

// The prompt and the consume request both read the price here, so the amount shown and the amount
// sent come from the same entry.
int TowerRefreshCost() {
    return GlobalCsv::GetInt("TOWER_REFRESH_COST");
}

}  // namespace

VORAK_COMPONENT(PopupStageEvent);
VORAK_COMPONENT(StageEventContent);

void PopupStageEvent::Awake() {
    li_Content = BindChildren<StageEventContent>("Offers/Content");
    sc_Offers = Bind<ScrollView>("Offers");
    tx_Title = Bind<Text>("Ribbon/Title");
    tx_Desc = Bind<Text>("tx_Prompt");
    tx_SubDesc = Bind<Text>("tx_SubDesc");
    tr_BottomUIParent = Bind("tr_BottomUIParent");
    tr_Room = Bind("Room");
    tr_Window = Bind("Room/Window");
    sp_RefreshEvent = Bind<Image>("Reroll");
    sp_RefreshEvent_Tower = Bind<Image>("RerollTower");
    tx_RefreshEvent_Tower = Bind<Text>("RerollTower/Label");
    OnClick("Reroll", &PopupStageEvent::OnClick_RefreshEvent);
    OnClick("RerollTower", &PopupStageEvent::OnClick_RefreshEvent_Tower);
    // A tap on a character offer does not close this popup by itself. It waits for this signal, so
    // the offers stay up while the player is still deciding on the swap.
    Listen(PopupCharacterChange::confirmed, [this] { Hide(); });
}

void PopupStageEvent::Show(int wave, const WaveSetCsv::Data& waveData) {
    Popup::Show();
    SoundManager::Instance().PlayEFX("snd_stage_keepsakePopup");
    // A copy is kept because re-rolls read the wave's data again after Show has returned.
    data = waveData;
    if (InTower()) {
        tx_Title->SetText(LanguageCsv::GetString("CHANGE_SQUARD", wave + 1));
        tx_Desc->SetText(LanguageCsv::GetString("CHANGE_SQUARD_DESC"));
        tx_SubDesc->SetText(LanguageCsv::GetString("CHANGE_SQUARD_SUB_DESC"));
    } else {
        // Waves count from 0 but are shown from 1, so wave 4 of a region with 10 waves reads 5 /
        // 10.
        const auto waveCount = static_cast<int>(DungeonManager::selectRegion.wave.size());
        tx_Title->SetText(LanguageCsv::GetString("KEEPSAKE_FROM_DEAD"));
        tx_Desc->SetText(LanguageCsv::GetString("SELECT_KEEPSAKE"));
        tx_SubDesc->SetText(Format("{0} {1} / {2}", LanguageCsv::GetString("WAVE"), wave + 1, waveCount));
    }
    // Both counts have to be set before Refresh, which draws the re-roll buttons from them.
    maxRefreshCount = GlobalCsv::GetInt(InTower() ? "TOWER_REFRESH_COUNT" : "PLAY_REFRESH_COUNT");
    showAdCount = 0;
    IngameManager::Instance().MoveBottomUI(tr_BottomUIParent);
    Refresh();
}

void PopupStageEvent::Refresh() {
    // A tap on a character sets the pick before the swap is confirmed. A re-roll has to drop it,
    // or Hide would log a view that holds another offer by then.
    selectContent = nullptr;
    IngameManager& battle = IngameManager::Instance();
    // The roll starts from the skills already gained and the characters in the squad. It is built
    // anew each time, so a re-roll can bring back an offer from the roll before it.
    StageEventRoll roll{.random = battle};
    for (const auto& skill : StageSkillManager::Instance().li_StageSkill) roll.li_Filter.push_back(skill.id);
    for (const auto& member : battle.playerUnit->li_Character) roll.li_Filter_Character.push_back(member->characterId);

    std::vector<int> offers = roll.RollOffers(data.GetSubEvent(DungeonManager::selectDifficulty));
    // The box replaces one of the rolled offers, so it has to come after the roll, and the number
    // of offers stays the same.
    if (!GoodsManager::CheckMaxGoods(GoodsManager::kAnyCurrency)) roll.MixInRewardBox(offers, data.rewardEventValue);
    // Each view needs an offer, and the roll gives one per code, so the wave must list at least as
    // many codes as there are views.
    for (std::size_t i = 0; i < li_Content.size(); ++i) li_Content[i]->SetData(offers.at(i));
    RefreshEventButton();

    // The window hugs the offers as far as its room allows, and they scroll when the screen is short.
    GetNode()->Arrange();
    // The first Arrange gives the content its size with the new offers, and the second lets the
    // window grow around the full list so that the excess can be measured. With 500 needed, a
    // window of 900 and a room of 836, the overflow is 900 + 36 - 836 = 100 and the list gets 400.
    // A negative overflow counts as 0, so the list is not stretched beyond its content.
    const float needed = sc_Offers->Content()->Size().y + kListMargin;
    sc_Offers->GetNode()->SetHeight(needed);
    GetNode()->Arrange();
    const float overflow = tr_Window->Size().y + kRibbonRise - tr_Room->Size().y;
    sc_Offers->GetNode()->SetHeight(needed - std::max(0.f, overflow));
}

void PopupStageEvent::RefreshEventButton() {
    sp_RefreshEvent->SetActive(!InTower());
    // The gray sprite only shows that the re-rolls are used up. The button still takes taps, which
    // is why both click handlers test isShowAd again.
    sp_RefreshEvent->SetSprite(isShowAd() ? "seasonpass_btn_get" : "seasonpass_btn_get_gray");
    sp_RefreshEvent_Tower->SetActive(InTower());
    sp_RefreshEvent_Tower->SetSprite(isShowAd() ? "btn_red" : "btn_gray");
    tx_RefreshEvent_Tower->SetText(
        Format("{0} ({1})", LanguageCsv::GetString("SELECT_LIST_CHANGE"), maxRefreshCount - showAdCount));
}

void PopupStageEvent::OnClick_RefreshEvent() {
    if (isShowAd()) RefreshForAd("RelicRefresh");
}

void PopupStageEvent::OnClick_RefreshEvent_Tower() {
    if (!isShowAd()) return;
    // The player can pay with goods or watch an ad. Both ways end in Del_RefreshEvent and so draw
    // on the same count.
    PopupRefill::Instance().Show_Ingame(
        TowerRefreshCost(), LanguageCsv::GetString("SELECT_LIST_CHANGE_DESC"), [this] { Del_UseGoods(); },
        [this] { RefreshForAd("RelicRefresh_Tower"); });
}

void PopupStageEvent::RefreshForAd(const std::string& position) {
    // The re-roll is handed over as a callback, so the tap alone uses up none of the allowed ones.
    AdManager::Instance().PlayAd(position, AdManager::State::Rewarded, WhileAlive([this] { Del_RefreshEvent(); }));
}

void PopupStageEvent::Del_UseGoods() {
    NetGoodsConsume::Request(0, TowerRefreshCost(), WhileAlive([this] { Del_RefreshEvent(); }));
}

// The count goes up before Refresh because the tower's label shows what is left: with 3 allowed,
// the first re-roll leaves 2 on it.
void PopupStageEvent::Del_RefreshEvent() {
    ++showAdCount;
    Refresh();
}

void PopupStageEvent::Hide() {
    Popup::Hide();
    // Answers the MoveBottomUI call in Show, which put the bottom UI under this popup's own node.
    IngameManager::Instance().MoveBottomUI(nullptr);
    if (selectContent) LogChoice();
}

// Reads selectContent without a check, so it may run only when an offer has been picked, as Hide
// makes sure.
void PopupStageEvent::LogChoice() const {
    const IngameManager& battle = IngameManager::Instance();
    const PlayerUnit& squad = *battle.playerUnit;
    LogAnalyticsEvent(DungeonManager::mode == GameMode::Explore ? "ChoiseStageEvent" : "ChoiseStageEvent_Tower",
                      {
                          {"SelectEventType", NameOf(selectContent->type)},
                          {"SelectEventId", selectContent->id},
                          {"Wave", battle.wave + 1},
                          {"StageId", DungeonManager::selectRegion.id},
                          {"Difficult", DungeonManager::selectDifficulty},
                          {"CharInfo", squad.GetSelectCharacterInfo()},
                          {"UserLevel", PlayerManager::playerData.level},
                          {"RemainHP", fmt::format("{}/{}", squad.hp, squad.GetMaxHp())},
                      });
}

void StageEventContent::Awake() {
    stageSkillContent = Bind<StageSkillContent>("Skill");
    stageRewardContent = Bind<StageRewardContent>("Reward");
    go_Recruit = Bind("Recruit");
    OnClick("Recruit", &StageEventContent::OnClick_Content);
    tr_Button = GetNode();
    // The whole view is a button and the Recruit button lies inside it, so both lead to the same
    // handler.
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void StageEventContent::SetData(int offerId) {
    id = offerId;
    type = TypeOfOffer(id);
    // A re-roll can turn this view from one kind into another, so the views of all kinds are
    // hidden before the right one is filled.
    stageRewardContent->Hide();
    stageSkillContent->Hide();
    if (characterContent) characterContent->Hide();
    go_Recruit->SetActive(type == EventType::Cheacter);

    if (type == EventType::Reward) {
        boxData = {id, RewardManager::GetRewardBox(id)};
        stageRewardContent->SetData(boxData, true);
    } else if (type == EventType::Cheacter) {
        // Only the tower offers characters, so the other modes never pay for this view.
        if (!characterContent)
            characterContent =
                Templates::Instantiate<CharacterContent_Large>(CharacterContent_Large::kTemplate, GetNode());
        // A character the player owns is offered with the player's own data, and any other gets a
        // newly made entry.
        const CharacterPtr owned = PlayerManager::FindCharacter(id);
        characterContent->SetActive(true);
        // The character view is created as a child of the same node, after the Recruit button.
        // Moving the button to the end keeps it in front of that view.
        go_Recruit->SetAsLastSibling();
        characterContent->SetData(CharacterContent_Large::Type::Tower, owned ? owned : CharacterData::Make(id, 1));
    } else {
        const SkillApplyValue squadStat(IngameManager::Instance().playerUnit->baseStat);
        stageSkillContent->SetData(StageSkillCsv::GetData(id), squadStat, true);
    }
}

void StageEventContent::OnClick_Content() {
    PlayTouchSound();
    PopupStageEvent& popup = PopupStageEvent::Instance();
    IngameManager& battle = IngameManager::Instance();
    // Has to be set before the popup hides, since Hide logs the choice from it. A character leaves
    // on the next line, so it skips the mission progress, the history and the tutorial step below.
    popup.selectContent = this;
    if (type == EventType::Cheacter) return OfferSwap();

    const bool isBox = type == EventType::Reward;
    MissionManager::IncreaseMissionProgress(isBox ? MissionType::ChooseRewardBox : MissionType::ChooseStageSkill, 1);
    if (isBox) {
        StageRewardManager::Instance().AddReward(boxData);
    } else {
        StageSkillManager::Instance().ApplyStageSkill(id);
    }
    const Image* icon = isBox ? stageRewardContent->sp_Icon : stageSkillContent->sp_Icon;
    StageSkillManager::Instance().AddStageSkillHistory(battle.wave, id, icon->GetSprite());
    popup.Hide();
    TutorialSteps::Next(TutorialStep::SelectRelic);
}

// Changes nothing in the squad itself. It passes the offered character on, and the listener set up
// in PopupStageEvent::Awake closes the offers once the swap is confirmed.
void StageEventContent::OfferSwap() {
    const PlayerUnit& squad = *IngameManager::Instance().playerUnit;
    PopupCharacterChange::Instance().Show(PopupCharacterChange::Type::Tower, squad.li_Character, squad.baseStat,
                                          characterContent->data);
}

}  // namespace vorak
