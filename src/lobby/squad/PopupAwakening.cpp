/*
 * Shows a character's next awakening step, or its highest level as a preview, and carries the step
 * out. Refresh derives everything from data and isPreview: first the cost, then the upgrade state,
 * then nextLevelData, and the partial refreshes read those three. Taking the step leads from
 * OnClick_Upgrade through a question and a server request to Del_Awakening, which plays the
 * effects, tells listeners through awakened and opens PopupAwakenComplete.
 */
#include "lobby/squad/PopupAwakening.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "lobby/squad/Growth.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "roster/AwakenSkillView.h"
#include "roster/CharacterLooks.h"
#include "roster/StatTexts.h"
#include "services/Warnings.h"
#include "tables/characters/AwakeningLevelCsv.h"
#include "ui/AnalyticsEvent.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

constexpr float kBannerSeconds = 1.5f;

}  // namespace

VORAK_COMPONENT(PopupAwakening);
VORAK_COMPONENT(PopupAwakenComplete);

void PopupAwakening::Awake() {
    portrait = Bind("Portrait");
    sp_AwakenLevel = Bind<Image>("sp_AwakenLevel");
    skills = Bind<AwakenSkillView>("Skills");
    stats = Bind<StatTexts>("Stats");
    go_Runes = Bind("Runes");
    li_RuneText = go_Runes->GetInChildren<Text>();
    go_Button_Upgrade = Bind("Upgrade");
    go_Button_Preview = Bind("Preview");
    tx_NeedCharacterLevel = Bind<Text>("tx_NeedCharacterLevel");
    levelUpTextPos = Bind("levelUpTextPos");
    OnClick("Upgrade", &PopupAwakening::OnClick_Upgrade);
    OnClick("Preview", &PopupAwakening::OnClick_Preview);
}

void PopupAwakening::Show(CharacterPtr newData) {
    data = std::move(newData);
    // The popup is reused, so a preview left on for the last character must not carry over to this
    // one.
    isPreview = false;
    Refresh();
    Popup::Show();
}

void PopupAwakening::Refresh() {
    dic_NeedGoods = AwakeningLevelCsv::GetNeedGoods(data->tableData.grade, data->awakenLevel);
    // Needs dic_NeedGoods, filled just above, and must itself be set before nextLevelData and the
    // partial refreshes, which depend on it.
    upgradeState = GetUpgradeState();
    // At awakening level 2 of 5 this is 3 normally and 5 in preview. The cost above stays that of
    // the current step either way.
    const int nextLevel = isPreview ? data->GetMaxAwakenLevel() : data->awakenLevel + 1;
    nextLevelData = upgradeState == UpgradeState::Lock_Max
                        ? nullptr
                        : CharacterData::Make(data->characterId, data->level, nextLevel, data->profileState);

    RefreshPortrait();
    skills->Show(*data, nextLevelData.get(), isPreview);
    RefreshLevelCheck();
    RefreshStat();
    RefreshButton();
    RefreshRune();
}

// The first obstacle found is the one reported, so the order is a ranking: a character short of
// both level and gold is Lock_Level. The maximum is tested before the gold price is looked up.
PopupAwakening::UpgradeState PopupAwakening::GetUpgradeState() const {
    if (isPreview) return UpgradeState::Preview;
    if (IsFullyAwakened(*data)) return UpgradeState::Lock_Max;
    if (data->level < data->GetAwakenNeedLevel()) return UpgradeState::Lock_Level;
    if (GoodsManager::Get(Goods::Gold) < dic_NeedGoods.at(Goods::Gold)) return UpgradeState::Lock_Gold;
    return GoodsManager::CheckHaveRune(dic_NeedGoods) ? UpgradeState::Normal : UpgradeState::Lock_Rune;
}

void PopupAwakening::RefreshPortrait() {
    const auto& row = data->tableData;
    portrait->As<Image>()->SetSprite(fmt::format("character_content_bg_{}", row.grade));
    portrait->Require<Image>("Frame")->SetSprite(fmt::format("frame_grade_{}", row.grade));
    portrait->Require<Image>("Picture")->SetSprite("Character_Atlas/mini_" + row.skinName);
    // In preview nextLevelData cannot be null, because the state is then Preview and never
    // Lock_Max.
    ShowAwakenBadge(isPreview ? *nextLevelData : *data, *sp_AwakenLevel);
}

void PopupAwakening::RefreshLevelCheck() {
    tx_NeedCharacterLevel->SetActive(upgradeState == UpgradeState::Lock_Level);
    tx_NeedCharacterLevel->SetText(LanguageCsv::GetString("AWAKENING_ERROR_LOW_LEVEL", data->GetAwakenNeedLevel()));
}

void PopupAwakening::RefreshStat() {
    // Kept in a member because Del_Awakening floats these numbers later. Without a further step it
    // is a zero change.
    gain_ = nextLevelData ? StatOf(*nextLevelData) - StatOf(*data) : Status{};
    stats->ShowChange(StatOf(*data), gain_);
}

void PopupAwakening::RefreshButton() {
    const bool isMax = upgradeState == UpgradeState::Lock_Max;
    go_Button_Preview->SetActive(!isMax);
    DressButton(*go_Button_Preview, LanguageCsv::GetString(isPreview ? "BACK" : "MAX_AWAKEN_PREVIEW"),
                isPreview ? "btn_red" : "btn_green");
    go_Button_Upgrade->SetActive(!isPreview);
    // At the maximum the price is not looked up at all; the label is MaxText instead.
    DressButton(*go_Button_Upgrade, isMax ? MaxText() : GoldCostText("AWAKENING", dic_NeedGoods.at(Goods::Gold)),
                upgradeState == UpgradeState::Normal ? "btn_red" : "btn_gray");
}

void PopupAwakening::RefreshRune() {
    bool needsAny = false;
    // Walks the goods ids upwards from RuneFire, one to each label, so the labels must stand in id
    // order. Each of these ids needs an entry in dic_NeedGoods, if only 0, because at() throws on
    // a missing key.
    int rune = Goods::RuneFire;
    for (Text* label : li_RuneText) {
        const int need = dic_NeedGoods.at(rune);
        const int owned = GoodsManager::Get(rune++);
        const char* color = owned < need ? RosterColor::kLoss : RosterColor::kGain;
        // Owning 3 of 5 gives "3/5" with the 3 in the loss colour; owning exactly 5 already counts
        // as enough.
        label->SetText(fmt::format("{}/{}", Colored(color, std::to_string(owned)), need));
        label->GetNode()->Parent()->SetActive(need != 0);
        needsAny = needsAny || need != 0;
    }
    // Hides the whole row at the maximum, in preview, and for a step that costs no runes.
    go_Runes->SetActive(ShowsCost() && needsAny);
}

void PopupAwakening::OnClick_Upgrade() {
    PlayTouchSound();
    if (!ShowsCost()) return;
    // A locked character's step can be looked at too.
    if (upgradeState != UpgradeState::Normal || !PlayerManager::FindCharacter(data->characterId))
        return ShowWarning("AWAKENING_ERROR_CONDITION");
    // Nothing is sent until the player confirms, and the effects wait for the request's callback.
    PopupYesNo::Instance().Show_OkCancelAlarm(
        LanguageCsv::GetString("AWAKENING_QUESTION"),
        WhileAlive([this] { NetAwakening::Request(data->characterId, WhileAlive([this] { Del_Awakening(); })); }));
}

void PopupAwakening::OnClick_Preview() {
    PlayTouchSound();
    isPreview = !isPreview;
    Refresh();
}

void PopupAwakening::Del_Awakening() {
    // The trailing blanks are part of the names that the reports know.
    LogAnalyticsEvent("CharAwakening",
                      {{"CharId", data->characterId}, {"Level ", data->level}, {"AwakenLevel ", data->awakenLevel}});
    AnnounceLevelUp(*levelUpTextPos);
    // Must come before Refresh, which overwrites gain_ with the gain of the following step.
    stats->FloatChange(gain_);
    awakened.Emit();
    Refresh();
    PopupAwakenComplete::Instance().Show();
}

void PopupAwakenComplete::Awake() {
    cg = Bind<FadeGroup>("AnimBG");
}

void PopupAwakenComplete::Show() {
    Popup::Show();
    isBackButtonClose = false;
    // A fade still running from an earlier step would hide the banner too soon, so it is stopped
    // and the alpha set back before the new one starts.
    Tweens::Kill(cg);
    cg->alpha = 1;
    // InQuart starts slowly: halfway through, at 0.75 seconds, the alpha is still about 0.94, so
    // the banner stays readable and vanishes near the end.
    Tweens::Fade(cg, 0, kBannerSeconds).SetEase(Ease::InQuart).OnComplete([this] { Hide(); });
}

}  // namespace vorak
